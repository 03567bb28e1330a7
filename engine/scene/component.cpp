/*
 * Holds a component's enabled flag and its routines, relying on the owner for activity and on the
 * current World to react to changes and step routines. Stopping a routine only marks its state;
 * PruneRoutines then erases it, unless it is in the middle of a step.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Without an owner only the flag is stored.
    if (owner_) World::Current().OnEnabledChanged(*this);
}

bool Component::IsDestroyPending() const { return destroyPending_ || (owner_ && owner_->IsDestroyPending()); }

bool Component::IsActiveAndEnabled() const {
    // A pending destruction is not tested here, only a completed one.
    return enabled_ && owner_ && !IsDestroyed() && owner_->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->routine = std::move(routine);
    // Routines on an inactive object do not run at all.
    if (!owner_ || !owner_->ActiveInHierarchy() || IsDestroyed()) return RoutineHandle{};
    // Listed before its first step, so that a StopAllRoutines called from within that step finds
    // it. The local pointer keeps the state alive meanwhile.
    routines_.push_back(state);
    World::Current().StepComponentRoutines(*this, state.get());
    return RoutineHandle{state};
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (auto state = handle.state_.lock()) state->stopped = true;
    PruneRoutines();
}

void Component::StopAllRoutines() {
    for (auto& state : routines_) state->stopped = true;
    PruneRoutines();
}

std::size_t Component::RunningRoutineCount() const {
    // The list's size would be too high: a stopped routine stays listed while its step is running.
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(), [](const auto& state) {
        return !state->stopped && !state->routine.Done();
    }));
}

// Erasing the last reference destroys the coroutine frame, which must not happen while that frame
// is executing.
void Component::PruneRoutines() {
    // A routine that is running now (it stopped itself) is freed once its step returns.
    std::erase_if(routines_, [](const auto& state) { return !state->running && (state->stopped || state->routine.Done()); });
}

}  // namespace engine
