/*
 * Registers the Main scene with a builder that creates the ROOT object, fills in the context
 * root's settings and then builds the playfield and the screens. Set-ups and the initialization
 * script are given as type names and resolved elsewhere. The build steps depend on their order, as
 * the later ones use objects and templates left in the world by the earlier ones.
 */
#include "game/scene/main_scene.h"

#include "QV.Core/Root/qv_context_root.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "game/scene/music_mode_screens.h"
#include "game/scene/playfield.h"
#include "game/scene/screens.h"
#include "game/scene/templates/playfield_templates.h"

namespace MX::Scene {
namespace {

// The order of this table is the run order. The game's own binder stands last, after the framework
// modules' set-ups.
constexpr const char* kBindingSetups[] = {
    "QV.Modules.Events.QVEventsModuleBindingsSetup",
    "QV.Modules.Settings.QVSettingsModuleBindingsSetup",
    "QV.Modules.UI.QVUIModuleBindingsSetup",
    "QV.Modules.Scenes.QVScenesModuleBindingsSetup",
    "QV.Modules.Pools.QVPoolsModuleBindingsSetup",
    "QV.Modules.Sounds.QVSoundsModuleBindingsSetup",
    "QV.Modules.Music.QVMusicModuleBindingsSetup",
    "QV.Modules.Ads.QVAdsModuleBindingsSetup",
    "QV.Modules.GameCenter.QVGameCenterModuleBindingsSetup",
    "QV.Modules.Sharing.QVSharingModuleBindingsSetup",
    "QV.Modules.Notifications.QVNotificationsModuleBindingsSetup",
    "QV.Modules.Resources.QVRecordingModuleBindingsSetup",
    "QV.Modules.Recording.QVRecordingModuleBindingsSetup",
    "MX.Scripts.Root.ContextBinder",
};

constexpr const char* kInitializationScript = "MX.Scripts.Root.Initialization";

void BuildMain(const SceneOptions& options) {
    engine::SceneObject& object = engine::World::Current().CreateObject("ROOT");
    auto* root = object.AddComponent<QV::Core::QVContextRoot>();
    root->IsDebug = options.debug;
    // The binding set-ups in run order; a name this build has no type for is skipped.
    root->BindingsSetup = {};
    // The list was emptied just above, so it ends up holding exactly the names of the table, in
    // the same order.
    for (const char* setup : kBindingSetups) root->BindingsSetup.emplace_back(setup);
    root->vSync = QV::Core::VSyncSettings::None;
    // With vertical sync off, this value is what sets the frame rate.
    root->targetFrameRate = 60;
    root->sleepTimeoutSettings = QV::Core::SleepTimeoutSettings::NeverSleep;
    root->initializationScript = QV::Core::QVScriptAsset(kInitializationScript);
    // Registered before anything is built, so the templates are there for the playfield and the
    // screens.
    RegisterPlayfieldTemplates(engine::World::Current().Templates());
    BuildPlayfield();
    BuildScreens(options.debug);
    // Has to follow BuildScreens: it searches the world for game-over views to connect, and the
    // search finds only those that already exist.
    BuildMusicModeScreens(options.debug);
}

}  // namespace

void RegisterScenes(engine::SceneManager& scenes, const SceneOptions& options) {
    // The options are captured by value, because the builder is kept by the scene manager and runs
    // after this call, when the caller's object may be gone.
    scenes.Register(kMainScene, "Assets/Scenes/Main", [options](engine::Scene&) { BuildMain(options); });
}

}  // namespace MX::Scene
