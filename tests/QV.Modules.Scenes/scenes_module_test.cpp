/*
 * Covers the scenes module from its data to its effect in a running world. Plain tests read the
 * module from JSON and from the game's asset; the fixture tests start a controller on a module
 * built in code and then query it, trigger it through designer events or give a scene its own
 * context root. Module entries are changed before Start, and scene changes need stepped frames
 * before their results can be checked.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "QV.Core/Actions/qv_module_event.h"
#include "QV.Core/Errors/null_reference_error.h"
#include "QV.Core/Modules/qv_modules_utils.h"
#include "QV.Modules.Scenes/qv_scene_context_root.h"
#include "scenes_fixture.h"

namespace QV::Modules::Scenes::testing {
namespace {

using Notes = std::vector<std::string>;

TEST(ScenesModule, ReadsTheDesignerAssetKeepingDefaultsForAbsentMembers) {
    // The first entry sets every member that is checked, with values that differ from the
    // defaults: mode 0 is Single, while an absent mode gives Additive. The second gives only a
    // name, so what is read from it below is defaults.
    const auto json = nlohmann::ordered_json::parse(R"({"Scenes": [
        {"Name": "Arena", "LoadOnAwake": true, "QVSceneAsset": {"Name": "Arena", "Path": "Scenes/Arena"}, "LoadMode": 0,
         "SceneContextRoot": {"scriptTypeName": "Tests.ArenaRoot"}},
        {"Name": "Bare"}]})");
    ScenesModule module;
    from_json(json, module);
    ASSERT_EQ(module.Scenes.size(), 2u);
    EXPECT_TRUE(module.Scenes[0].LoadOnAwake);
    EXPECT_EQ(module.Scenes[0].QVSceneAsset.Path, "Scenes/Arena");
    EXPECT_EQ(module.Scenes[0].LoadMode, engine::LoadSceneMode::Single);
    EXPECT_EQ(module.Scenes[0].SceneContextRoot.scriptTypeName, "Tests.ArenaRoot");
    const SceneContainer& bare = module.Scenes[1];
    EXPECT_FALSE(bare.LoadOnAwake || bare.IsOpened);
    EXPECT_EQ(bare.LoadMode, engine::LoadSceneMode::Additive);
    EXPECT_FALSE(bare.QVSceneAsset.Exists());
}

TEST(ScenesModule, TheGamesAssetConfiguresNoScene) {
    engine::World world;
    auto module = QV::Core::QVModulesUtils::LoadModule<ScenesModule>();
    ASSERT_NE(module, nullptr);
    EXPECT_TRUE(module->Scenes.empty());
}

TEST_F(ScenesFixture, QueriesGoByTheSceneAssetsName) {
    // Entry and asset now have different names, Renamed and Arena, so each lookup below shows
    // which of the two it uses.
    module->Scenes[0].Name = "Renamed";
    Start();
    EXPECT_EQ(controller->GetSceneContainer(QVScene("Arena")), &module->Scenes[0]);
    EXPECT_EQ(controller->GetQVSceneAsset(QVScene("Bonus")).Path, "Scenes/Bonus");
    EXPECT_EQ(controller->GetSceneContainer(QVScene("Renamed")), nullptr);
    // An unknown scene throws here, whereas GetSceneContainer answers with null.
    EXPECT_THROW(controller->GetQVSceneAsset(QVScene("Nowhere")), QV::Core::NullReferenceError);
    EXPECT_FALSE(controller->LoadScene(QVScene("Arena"))->IsDone()) << "requests go by the entry's Name";
    EXPECT_EQ(controller->ActiveScene(), world.Scenes().GetSceneByName("Main"));
}

TEST_F(ScenesFixture, TheDesignerActionsLoadAndUnloadAScene) {
    Start();
    // The event describes its call entirely as text: the class with its module, the action's label
    // and the arguments as JSON. These strings must match what the module registers.
    QV::Core::QVModuleEvent load{"QV.Modules.Scenes.ScenesModuleEvents, QV.Modules.Scenes", "Load Scene",
                                 R"({"Scene": {"name": "Bonus", "names": ["Bonus"]}})", nullptr};
    load.Invoke();
    // Invoking the event hands back no progress handle, so the test steps enough frames and then
    // looks at the loaded list.
    Frames(5);
    EXPECT_EQ(controller->LoadedScenes(), (Notes{"Bonus"}));
    QV::Core::QVModuleEvent unload{"QV.Modules.Scenes.ScenesModuleEvents, QV.Modules.Scenes", "Unload Scene",
                                   R"({"Scene": {"name": "Bonus", "names": ["Bonus"]}})", nullptr};
    unload.Invoke();
    Frames(5);
    EXPECT_TRUE(controller->LoadedScenes().empty());
}

// A scene's own root: binds a greeting of its own into the application container.
struct ArenaRoot : QVSceneContextRoot {
    // The interface is declared inside this root, so no other set-up can have bound it and finding
    // the binding proves that this root ran.
    struct IArenaGreeting {
        virtual ~IArenaGreeting() = default;
    };
    struct ArenaGreeting : IArenaGreeting {};
    void SetupSceneContainers(engine::Container& container) override {
        // Both overrides write to the journal so that the test can compare their order.
        QV::Core::testing::Journal().push_back("SetupSceneContainers");
        container.Bind<IArenaGreeting>().To<ArenaGreeting>().AsSingle();
    }
    void InitializeScene() override { QV::Core::testing::Journal().push_back("InitializeScene"); }
};

TEST_F(ScenesFixture, ALoadedSceneGetsItsOwnContextRootInTheOneContainer) {
    // The scene entry refers to its root by this name, so the type is registered before the scene
    // is loaded.
    engine::TypeRegistry::Instance().Register<ArenaRoot>("Tests", "Tests.ArenaRoot");
    module->Scenes[0].SceneContextRoot = QV::Core::QVScriptAsset("Tests.ArenaRoot");
    Start();
    controller->LoadScene(QVScene("Arena"));
    Frames(6);
    engine::Scene* arena = world.Scenes().GetSceneByName("Arena");
    ASSERT_NE(arena, nullptr);
    auto* sceneRoot = world.FindObjectOfType<ArenaRoot>();
    ASSERT_NE(sceneRoot, nullptr);
    EXPECT_EQ(sceneRoot->GetSceneObject().Name(), "[QV] Arena Scene Context Root");
    // The root object has to live in Arena, not in the main scene, while its binding goes into the
    // application root's container, as checked next.
    EXPECT_EQ(sceneRoot->GetSceneObject().GetScene(), arena);
    EXPECT_TRUE(root->Container().HasBinding<ArenaRoot::IArenaGreeting>());
    // Bindings are set up before the scene is initialized, so InitializeScene may rely on them.
    // Each step runs once.
    EXPECT_EQ(QV::Core::testing::Journal(), (Notes{"SetupSceneContainers", "InitializeScene"}));
}

}  // namespace
}  // namespace QV::Modules::Scenes::testing
