#pragma once
// QVExtensions delayed actions: run an action after a delay (on scaled time) or a number of
// frames, as a routine of the given component, with a handle to pause, continue or kill it.
// A delay of 0 or less fires before FireAction returns.

#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace QV::Core {

class FireHandle {
public:
    explicit FireHandle(engine::Component& runner) : runner(&runner) {}

    void Pause() { paused = true; }
    void Continue() { paused = false; }
    void Kill() { killed = true; }

    engine::Ref<engine::Component> runner;  // the component that runs it
    bool paused = false;
    bool killed = false;
};

namespace QVExtensions {

// Counts `delay` down by each frame's scaled duration (not while paused) and then calls
// `onFire`; a kill before it fires ends it without firing.
std::shared_ptr<FireHandle> FireAction(engine::Component& component, float delay, std::function<void()> onFire);
// The same counting frames.
std::shared_ptr<FireHandle> FireAction(engine::Component& component, int frameDelay, std::function<void()> onFire);

}  // namespace QVExtensions
}  // namespace QV::Core
