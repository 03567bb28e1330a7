#include "QV.Modules.Pools/pooled_views.h"

#include <string_view>

#include "QV.Core/Views/qv_view_base.h"
#include "engine/scene/guard.h"
#include "engine/scene/scene_object.h"

namespace QV::Modules::Pools {
namespace {

// Indexes rather than iterators: a call may add components or children while the walk runs
// (destruction waits for the end of the frame, so nothing is removed meanwhile).
template <typename Visit>
void ForEachComponent(engine::SceneObject& object, bool activeOnly, const Visit& visit) {
    if (activeOnly && !object.ActiveInHierarchy()) return;
    const auto& components = object.Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        engine::Component* component = components[i].get();
        if (!component->IsDestroyed()) visit(object, *component);
    }
    const auto& children = object.GetTransform().Children();
    for (std::size_t i = 0; i < children.size(); ++i) ForEachComponent(children[i]->Owner(), activeOnly, visit);
}

void Broadcast(engine::SceneObject& instance, std::string_view message, void (QV::Core::QVViewBase::*hook)()) {
    // Switched-off components hear it too: one switched off while spawned still has to
    // undo on despawn what it did on spawn.
    ForEachComponent(instance, true, [&](engine::SceneObject& object, engine::Component& component) {
        if (auto* view = dynamic_cast<QV::Core::QVViewBase*>(&component)) {
            engine::CallGuarded(&object, [&] { (view->*hook)(); });
        } else if (auto* receiver = dynamic_cast<engine::MessageReceiver*>(&component)) {
            engine::CallGuarded(&object, [&] { receiver->OnMessage(message); });
        }
    });
}

}  // namespace

void InjectViews(engine::SceneObject& instance) {
    ForEachComponent(instance, false, [](engine::SceneObject&, engine::Component& component) {
        auto* view = dynamic_cast<QV::Core::QVViewBase*>(&component);
        if (view && view->HasWoken() && !view->IsInitialized()) view->ExternalInject();
    });
}

void BroadcastSpawned(engine::SceneObject& instance) {
    Broadcast(instance, "OnSpawned", &QV::Core::QVViewBase::OnSpawned);
}

void BroadcastDespawned(engine::SceneObject& instance) {
    Broadcast(instance, "OnDespawned", &QV::Core::QVViewBase::OnDespawned);
}

}  // namespace QV::Modules::Pools
