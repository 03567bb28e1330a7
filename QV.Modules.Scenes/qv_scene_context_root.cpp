/*
 * Connects a scene's own root to the application: its bindings go in at Awake, and InitializeScene
 * waits for Start.
 */
#include "QV.Modules.Scenes/qv_scene_context_root.h"

#include "QV.Core/Root/qv_context_root.h"

namespace QV::Modules::Scenes {

void QVSceneContextRoot::Awake() {
    // Without an application root the bindings are skipped, yet Start still calls InitializeScene.
    if (QV::Core::QVContextRoot* root = QV::Core::QVContextRoot::Instance()) SetupSceneContainers(root->Container());
}

void QVSceneContextRoot::Start() { InitializeScene(); }

}  // namespace QV::Modules::Scenes
