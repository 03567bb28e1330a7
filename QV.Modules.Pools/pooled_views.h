#pragma once
// What the pools tell the components of an instance's tree (the instance and all its descendants).

namespace engine {
class SceneObject;
}

namespace QV::Modules::Pools {

// Injects and initializes every woken, uninitialized view of the tree, so that no view of a
// child object hears OnSpawned before it has its members.
void InjectViews(engine::SceneObject& instance);
// Tells every component of the tree's active objects, enabled or not, depth first: views
// through OnSpawned (OnDespawned), other message receivers with the message "OnSpawned"
// ("OnDespawned"). Each call is guarded; none is required. Objects switched off below the
// instance are passed over: their views may never have woken.
void BroadcastSpawned(engine::SceneObject& instance);
void BroadcastDespawned(engine::SceneObject& instance);

}  // namespace QV::Modules::Pools
