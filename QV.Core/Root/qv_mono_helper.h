#pragma once
// Places objects in a named loaded scene. Each helper raises NullReferenceError
// "Scene not valid or not loaded!" when that scene is not loaded.

#include <string>

#include "engine/core/quaternion.h"
#include "engine/scene/component.h"
#include "engine/scene/object_templates.h"

namespace engine {
class SceneObject;
}

namespace QV::Core {

class QVMonoHelper : public engine::Component {
public:
    // At the origin with no rotation.
    static engine::SceneObject* InstantiateOnScene(const engine::ObjectTemplate& objectTemplate, const std::string& sceneName);
    // A copy of the template at the pose, moved into the scene; nullptr when the template makes nothing.
    static engine::SceneObject* InstantiateOnScene(const engine::ObjectTemplate& objectTemplate, engine::Vector3 position,
                                                   engine::Quaternion rotation, const std::string& sceneName);
    // An empty object with that name in the scene.
    static engine::SceneObject& CreateObjectOnScene(const std::string& objectName, const std::string& sceneName);
};

}  // namespace QV::Core
