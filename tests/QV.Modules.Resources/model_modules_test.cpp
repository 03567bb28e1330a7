// The resources and recording module assets: the same shell, checked once for each.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "QV.Core/Modules/qv_modules_utils.h"
#include "QV.Modules.Recording/recording_module.h"
#include "QV.Modules.Recording/register_recording_types.h"
#include "QV.Modules.Resources/register_resources_types.h"
#include "QV.Modules.Resources/resources_module.h"
#include "engine/core/capturing_log_sink.h"
#include "engine/resources/resources.h"

namespace QV::Modules::Resources::testing {
namespace {

using QV::Core::QVFrameworkPlatforms;
using QV::Core::QVModelContainer;
using QV::Core::QVScriptAsset;

// Implements both model interfaces, so one type can stand in either module's container and the
// same test body serves both cases.
struct OtherModel : engine::Reflected, IResourcesModel, Recording::IRecordingModel {};

// A typed test receives a single type parameter, so the module and the default model expected from
// it travel as a pair.
template <typename TModule, typename TDefaultModel>
struct ModuleCase {
    using Module = TModule;
    using DefaultModel = TDefaultModel;
};

template <typename Case>
struct ModelModules : ::testing::Test {
    engine::ScopedLogCapture log;

    void SetUp() override {
        auto& registry = engine::TypeRegistry::Instance();
        RegisterResourcesTypes(registry);
        Recording::RegisterRecordingTypes(registry);
        // The JSON below refers to this full name, so the two strings must stay equal.
        registry.Register<OtherModel>("Tests", "Tests.OtherModel");
        // Points resource loading at the game's own asset folder, so the load test reads the
        // shipped assets and not test data.
        engine::Resources::SetRoot(std::filesystem::path(ZARVO_TEST_DATA) / ".." / ".." / "game" / "assets");
    }
};

using Cases = ::testing::Types<ModuleCase<ResourcesModule, DefaultResourcesModel>,
                               ModuleCase<Recording::RecordingModule, Recording::DefaultRecordingModel>>;
TYPED_TEST_SUITE(ModelModules, Cases);

TYPED_TEST(ModelModules, TheShippedAssetLoadsAndGivesTheDefaultModel) {
    auto module = QV::Core::QVModulesUtils::LoadModule<typename TypeParam::Module>();
    ASSERT_NE(module, nullptr);
    // With no containers listed, the model below can only be the default.
    EXPECT_TRUE(module->ModelsContainers().empty());
    auto model = module->GetModel();
    EXPECT_NE(dynamic_cast<typename TypeParam::DefaultModel*>(model.get()), nullptr);
    // The log member sits in a base that depends on the template parameter, so it has to be
    // reached through this.
    EXPECT_TRUE(this->log->Entries().empty());
}

// The entry for platform 0 comes first and names an unregistered type, so choosing it could not
// give an OtherModel. Passing means it was skipped and the entry for platform 1 was used.
TYPED_TEST(ModelModules, TheFirstEntryForTheRunningPlatformGivesItsModel) {
    typename TypeParam::Module module;
    // Platform 0 is None, never running; 1 is Any.
    from_json(nlohmann::ordered_json::parse(R"({"modelsContainers": [
        {"Platform": 0, "Model": {"scriptTypeName": "Tests.Missing"}},
        {"Platform": 1, "Model": {"scriptTypeName": "Tests.OtherModel"}}]})"),
              module);
    // Reading keeps both entries; the choice by platform is made later, in GetModel.
    ASSERT_EQ(module.ModelsContainers().size(), 2u);
    EXPECT_NE(dynamic_cast<OtherModel*>(module.GetModel().get()), nullptr);

    // The platform matches here but the script asset is blank, so this reaches the fallback by
    // another way than an empty list.
    module.modelsContainers = {QVModelContainer{QVFrameworkPlatforms::Any, QVScriptAsset()}};
    EXPECT_NE(dynamic_cast<typename TypeParam::DefaultModel*>(module.GetModel().get()), nullptr)
        << "an entry that names no type gives the default model";
}

}  // namespace
}  // namespace QV::Modules::Resources::testing
