#pragma once
// The scene object "Audio Manager" that the sounds and music modules share: the first root object of
// that name in a loaded scene, or a new one at the root of the active scene.

namespace engine {
class SceneObject;
}

namespace QV::Modules::Sounds {

engine::SceneObject& AudioManagerObject();

}  // namespace QV::Modules::Sounds
