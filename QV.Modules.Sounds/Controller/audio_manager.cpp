/*
 * Finds the shared audio object or makes it, so repeated calls lead to the same object while it
 * lives in a loaded scene.
 */
#include "QV.Modules.Sounds/Controller/audio_manager.h"

#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace QV::Modules::Sounds {

engine::SceneObject& AudioManagerObject() {
    constexpr const char* kName = "Audio Manager";
    engine::World& world = engine::World::Current();
    engine::SceneManager& scenes = world.Scenes();
    for (int i = 0; i < scenes.SceneCount(); ++i) {
        for (engine::SceneObject* object : scenes.GetSceneAt(i)->RootObjects()) {
            // A destroyed object may still be listed; taking it would hang new nodes on something
            // about to vanish.
            if (object->Name() == kName && !object->IsDestroyed()) return *object;
        }
    }
    return world.CreateObject(kName);
}

}  // namespace QV::Modules::Sounds
