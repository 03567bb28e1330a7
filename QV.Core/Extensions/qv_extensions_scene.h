#pragma once
// QVExtensions scene-object helpers: creating and placing objects and components, and finding
// components. The first argument of the placing helpers is any component: only the call's
// receiver, as in the editor scripts that use them.

#include <deque>
#include <string>
#include <vector>

#include "QV.Core/Root/qv_mono_helper.h"
#include "engine/core/log.h"
#include "engine/core/quaternion.h"
#include "engine/core/type_name.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace QV::Core::QVExtensions {

// The shared helper component, on an object "Mono Helper" made on first use (per world).
QVMonoHelper& Helper();

// As QVMonoHelper's: NullReferenceError "Scene not valid or not loaded!" for a scene not loaded.
engine::SceneObject& CreateObjectOnScene(const engine::Component& component, const std::string& objectName,
                                         const std::string& sceneName);
engine::SceneObject* InstantiateOnScene(const engine::Component& component, const engine::ObjectTemplate& objectTemplate,
                                        const std::string& sceneName);
engine::SceneObject* InstantiateOnScene(const engine::Component& component, const engine::ObjectTemplate& objectTemplate,
                                        engine::Vector3 position, engine::Quaternion rotation, const std::string& sceneName);

// A new object with that name at the pose, carrying a new T.
template <typename T>
T* InstantiateComponent(const engine::Component&, const std::string& objectName,
                        engine::Vector3 position = engine::Vector3::Zero(),
                        engine::Quaternion rotation = engine::Quaternion::Identity()) {
    engine::SceneObject& object = engine::World::Current().CreateObject(objectName);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetRotation(rotation);
    return object.AddComponent<T>();
}

// The same in a loaded scene (after the scene check).
template <typename T>
T* InstantiateComponentOnScene(const engine::Component&, const std::string& objectName,
                               const std::string& sceneName, engine::Vector3 position = engine::Vector3::Zero(),
                               engine::Quaternion rotation = engine::Quaternion::Identity()) {
    engine::SceneObject& object = QVMonoHelper::CreateObjectOnScene(objectName, sceneName);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetRotation(rotation);
    return object.AddComponent<T>();
}

// A new object with that name under `transform`, carrying a new T.
template <typename T>
T* CreateChildObject(engine::Transform& transform, const std::string& objectName, bool worldPositionStays) {
    engine::SceneObject& object = engine::World::Current().CreateObject(objectName, transform.Owner().GetScene());
    object.GetTransform().SetParent(&transform, worldPositionStays);
    return object.AddComponent<T>();
}

// The object's T; without one, an error in the engine's log (whatever the debug flag).
template <typename T>
T* GetSafeComponent(const engine::SceneObject& object) {
    T* found = object.GetComponent<T>();
    if (!found) {
        engine::Log::Error("Expected to find component of type " + engine::ShortTypeName(typeid(T)) + " but found none",
                           &object);
    }
    return found;
}

// The object's first component that implements I, or nullptr.
template <typename I>
I* GetInterfaceComponent(const engine::SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* found = dynamic_cast<I*>(component.get()); found && !component->IsDestroyed()) return found;
    }
    return nullptr;
}

// For every active component in the loaded scenes, the first component of its object that
// implements I (an object with several components contributes its match once per component).
template <typename I>
std::vector<I*> FindObjectsOfInterface(const engine::SceneObject*) {
    std::vector<I*> found;
    for (const engine::Component* component : engine::World::Current().FindObjectsOfType<engine::Component>()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (I* match = GetInterfaceComponent<I>(component->GetSceneObject())) found.push_back(match);
    }
    return found;
}

// Breadth-first: the object's own T first (with includeSelf), then level by level, children
// in order; inactive objects are not entered unless includeInactive.
template <typename T>
std::vector<T*> GetComponentsInChildren(const engine::SceneObject& object, bool includeInactive = false,
                                        bool includeSelf = true) {
    std::vector<T*> found;
    if (includeSelf) found = object.GetComponents<T>();
    std::deque<const engine::Transform*> queue{&object.GetTransform()};
    while (!queue.empty()) {
        const engine::Transform* visited = queue.front();
        queue.pop_front();
        if (visited != &object.GetTransform()) {
            for (T* component : visited->Owner().GetComponents<T>()) found.push_back(component);
        }
        for (const engine::Transform* child : visited->Children()) {
            if (includeInactive || child->Owner().ActiveSelf()) queue.push_back(child);
        }
    }
    return found;
}

// Depth-first, parent before children: the first transform whose object has exactly that name.
engine::Transform* Search(engine::Transform& transform, const std::string& name);

}  // namespace QV::Core::QVExtensions
