#pragma once
// Finding and calling pointer-event handlers on scene objects (see pointer_events.h).

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/guard.h"
#include "engine/scene/scene_object.h"

namespace engine {

template <typename Handler>
std::vector<Handler*> HandlersOn(const SceneObject& object) {
    std::vector<Handler*> found;
    for (const auto& component : object.Components()) {
        if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->IsActiveAndEnabled()) {
            found.push_back(handler);
        }
    }
    return found;
}

// The object itself or the nearest parent with a Handler; nullptr when there is none.
template <typename Handler>
SceneObject* FindHandler(SceneObject* object) {
    for (Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->Parent()) {
        if (!HandlersOn<Handler>(t->Owner()).empty()) return &t->Owner();
    }
    return nullptr;
}

// Calls `call(handler)` on every Handler of the object, each call guarded; false when none.
template <typename Handler, typename Call>
bool ExecuteOn(SceneObject* object, Call call) {
    if (!object) return false;
    const auto handlers = HandlersOn<Handler>(*object);
    for (Handler* handler : handlers) CallGuarded(object, [&] { call(*handler); });
    return !handlers.empty();
}

// Runs the handlers of the first object up from `object` that has any; returns that object.
template <typename Handler, typename Call>
SceneObject* ExecuteHierarchy(SceneObject* object, Call call) {
    SceneObject* target = FindHandler<Handler>(object);
    ExecuteOn<Handler>(target, call);
    return target;
}

}  // namespace engine
