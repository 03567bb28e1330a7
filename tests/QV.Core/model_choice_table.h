#pragma once
// The platform table every module with models answers alike: on Linux, Android and iOS, an
// entry for the running platform gives its model; an entry for another platform, an entry
// without a type, or one naming a type nobody registered gives the module's default model.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "QV.Core/Modules/qv_module_base.h"
#include "engine/core/application.h"

namespace QV::Core::testing {

template <typename Module, typename Model, typename DefaultModel>
void ExpectModelChoiceByPlatform(const std::string& modelTypeName) {
    using engine::RuntimePlatform;
    using P = QVFrameworkPlatforms;
    const std::pair<RuntimePlatform, P> platforms[] = {
        {RuntimePlatform::LinuxPlayer, P::Linux}, {RuntimePlatform::Android, P::Android}, {RuntimePlatform::IPhonePlayer, P::iOS}};
    for (const auto& [running, platform] : platforms) {
        const P other = platform == P::Linux ? P::Android : P::Linux;
        struct Case {
            const char* label;
            QVModelContainer entry;
            bool named;
        } cases[] = {
            {"entry present", {platform, QVScriptAsset(modelTypeName)}, true},
            {"entry missing", {other, QVScriptAsset(modelTypeName)}, false},
            {"entry untyped", {platform, QVScriptAsset("")}, false},
            {"type unknown", {platform, QVScriptAsset("Nobody.Registered.This")}, false},
        };
        engine::Application::SetPlatform(running);
        for (const auto& c : cases) {
            Module module;
            module.modelsContainers = {c.entry};
            const auto model = module.GetModel();
            SCOPED_TRACE(std::string(c.label) + " on " + std::string(engine::EnumName(platform)));
            ASSERT_NE(model, nullptr);
            EXPECT_EQ(dynamic_cast<Model*>(model.get()) != nullptr, c.named);
            EXPECT_EQ(dynamic_cast<DefaultModel*>(model.get()) != nullptr, !c.named);
        }
    }
    engine::Application::SetPlatform(RuntimePlatform::LinuxPlayer);
}

}  // namespace QV::Core::testing
