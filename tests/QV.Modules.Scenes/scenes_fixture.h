#pragma once
// A "Main" scene whose context root ran the scenes set-up against a ScenesModule built by the
// test, with the engine scenes Arena, Bonus, Lobby (configured) and Extra (not configured).
// `notes` records the controller's events and the handles' callbacks in order.

#include <string>
#include <vector>

#include "QV.Modules.Scenes/register_scenes_types.h"
#include "QV.Modules.Scenes/scenes_controller.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "../QV.Core/root_fixture.h"

namespace QV::Modules::Scenes::testing {

inline SceneContainer SceneEntry(const std::string& name, engine::LoadSceneMode mode = engine::LoadSceneMode::Additive) {
    SceneContainer entry;
    entry.Name = name;
    entry.QVSceneAsset = QV::Core::QVSceneAsset(name, "Scenes/" + name);
    entry.LoadMode = mode;
    return entry;
}

struct ScenesFixture : QV::Core::testing::RootFixture {
    std::shared_ptr<ScenesModule> module = std::make_shared<ScenesModule>();
    std::shared_ptr<ScenesController> controller;
    std::vector<std::string> notes;
    engine::Connection loaded;
    engine::Connection unloaded;

    void SetUp() override {
        RootFixture::SetUp();
        RegisterScenesTypes(engine::TypeRegistry::Instance());
        for (const char* name : {"Arena", "Bonus", "Lobby", "Extra"}) {
            world.Scenes().Register(name, std::string("Scenes/") + name,
                                    [this, name](engine::Scene&) { world.CreateObject(std::string(name) + "Root"); });
        }
        module->Scenes = {SceneEntry("Arena"), SceneEntry("Bonus"), SceneEntry("Lobby", engine::LoadSceneMode::Single)};
    }

    void Start() {
        engine::Resources::Register<ScenesModule>("ScenesModule", module);
        LoadRoot([](QV::Core::QVContextRoot& r) {
            r.BindingsSetup = {QV::Core::QVBindingSetupContainer("QV.Modules.Scenes.QVScenesModuleBindingsSetup")};
        });
        controller = std::dynamic_pointer_cast<ScenesController>(root->Container().Resolve<IScenesCommand>());
        auto listener = root->Container().Resolve<IScenesListener>();
        loaded = listener->OnSceneLoaded().Connect([this](engine::Scene& s) { notes.push_back("loaded " + s.Name()); });
        unloaded = listener->OnSceneUnloaded().Connect([this](engine::Scene& s) { notes.push_back("unloaded " + s.Name()); });
    }

    // Notes the handle's progress reports and its end under `label`.
    std::shared_ptr<QVScenesLoadingInfo> Noted(std::shared_ptr<QVScenesLoadingInfo> info, const std::string& label) {
        QVScenesExtensions::OnProgressUpdate(info, [this, label](float p) { notes.push_back(label + " " + std::to_string(p)); });
        return QVScenesExtensions::OnDone(info, [this, label] { notes.push_back(label + " done"); });
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(0.016f);
    }
};

}  // namespace QV::Modules::Scenes::testing
