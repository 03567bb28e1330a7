#include "game/scene/main_scene.h"

#include "QV.Core/Root/qv_context_root.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"

namespace MX::Scene {
namespace {

void BuildMain(const SceneOptions& options) {
    engine::SceneObject& object = engine::World::Current().CreateObject("ROOT");
    auto* root = object.AddComponent<QV::Core::QVContextRoot>();
    root->IsDebug = options.debug;
    // The binding set-ups of the modules this build has, in run order.
    root->BindingsSetup = {};
    root->vSync = QV::Core::VSyncSettings::None;
    root->targetFrameRate = 60;
    root->sleepTimeoutSettings = QV::Core::SleepTimeoutSettings::NeverSleep;
}

}  // namespace

void RegisterScenes(engine::SceneManager& scenes, const SceneOptions& options) {
    scenes.Register(kMainScene, "Assets/Scenes/Main", [options](engine::Scene&) { BuildMain(options); });
}

}  // namespace MX::Scene
