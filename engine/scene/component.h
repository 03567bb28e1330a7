#pragma once
// Behaviour attached to a scene object. The engine calls, in this order over a component's life:
//   Awake     once, when its object is first active (after the whole scene is built on a load)
//   OnEnable  each time it becomes enabled on an active object
//   Start     once, before its first Update, at the start of the next frame
//   FixedUpdate / Update / LateUpdate   each step while enabled on an active object
//   OnDisable each time it stops being enabled or its object deactivates
//   OnDestroy once, at the end of the frame it was destroyed in (only if it woke)
// Every call is wrapped in an exception barrier: an error is logged and the frame goes on.

#include <any>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

class SceneObject;
class Transform;

// Implemented by components that answer messages sent by name to their object.
class MessageReceiver {
public:
    virtual ~MessageReceiver() = default;
    virtual void OnMessage(std::string_view name) = 0;
};

// Implemented by components that answer messages carrying a value (a path, a clip); they take it
// with std::any_cast and ignore a value of another type.
class ValueMessageReceiver {
public:
    virtual ~ValueMessageReceiver() = default;
    virtual void OnMessage(std::string_view name, const std::any& value) = 0;
};

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    SceneObject& GetSceneObject() const { return *owner_; }
    Transform& GetTransform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an active object, and not destroyed.
    bool IsActiveAndEnabled() const;
    // Destroy was asked for this component or its object; it is gone at the end of the frame.
    bool IsDestroyPending() const;
    bool HasWoken() const { return awoken_; }
    bool HasStarted() const { return started_; }

    // Lower runs earlier in every pass (wake, enable, start, updates); ties keep creation order.
    virtual int ExecutionOrder() const { return 0; }

    // Runs the routine's first step at once; later steps follow its waits, once per frame.
    // Routines stop when the object deactivates or is destroyed (not when the component is disabled).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();
    std::size_t RunningRoutineCount() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class World;
    friend class SceneObject;
    void PruneRoutines();

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyPending_ = false;
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine
