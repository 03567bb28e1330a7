/*
 * Runs coroutines by polling: a suspended routine leaves a `ready` predicate in its promise, and
 * Step resumes it once that holds. A nested routine is stepped from its parent's predicate, so one
 * Step on the outermost routine reaches down to the innermost. Each coroutine frame has one owning
 * Routine, which destroys it.
 */
#include "engine/scene/routine.h"

#include <utility>

#include "engine/core/time.h"

namespace engine {

Routine::Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::Done() const { return !handle_ || handle_.done(); }

std::exception_ptr Routine::Error() const { return handle_ ? handle_.promise().error : nullptr; }

bool Routine::Step() {
    if (Done()) return true;
    auto& promise = handle_.promise();
    if (promise.ready && !promise.ready()) return false;
    // Cleared before resuming, because the body may install its next wait during resume() and
    // clearing afterwards would erase it.
    promise.ready = nullptr;
    handle_.resume();
    return handle_.done();
}

// Runs the child's first step; if that ends it, the parent carries on without suspending.
bool Routine::Awaiter::await_ready() { return child.Step(); }

void Routine::Awaiter::await_suspend(std::coroutine_handle<promise_type> parent) {
    // The bare pointer holds because a temporary child lives in the suspended parent's frame until
    // the co_await expression ends.
    Routine* nested = &child;
    parent.promise().ready = [nested] { return nested->Step(); };
}

void Routine::Awaiter::await_resume() {
    // Hands the child's error to the parent, which can catch it or end with it.
    if (auto error = child.Error()) std::rethrow_exception(error);
}

void WaitCondition::await_suspend(std::coroutine_handle<Routine::promise_type> routine) {
    const std::int64_t frame = Time::CurrentFrameIndex();
    // The frame test comes first: a wait begun in frame 10 does not call its predicate before
    // frame 11. The predicate is moved out, so a named wait serves one co_await.
    routine.promise().ready = [frame, ready = std::move(ready)] { return Time::CurrentFrameIndex() > frame && ready(); };
}

NextFrame::NextFrame() : WaitCondition{[] { return true; }} {}

// The end is fixed at construction, not at co_await: built at 2.0 with 0.5 seconds, it ends at the
// first poll at 2.5 or later.
WaitSeconds::WaitSeconds(float seconds)
    : WaitCondition{[end = Time::TimeSinceStart() + seconds] { return Time::TimeSinceStart() >= end; }} {}

WaitSecondsUnscaled::WaitSecondsUnscaled(float seconds)
    : WaitCondition{[end = Time::UnscaledTime() + seconds] { return Time::UnscaledTime() >= end; }} {}

WaitUntil::WaitUntil(std::function<bool()> predicate) : WaitCondition{std::move(predicate)} {}

WaitWhile::WaitWhile(std::function<bool()> predicate)
    : WaitCondition{[predicate = std::move(predicate)] { return !predicate(); }} {}

bool RoutineHandle::IsRunning() const {
    // An expired pointer means the component has already dropped the routine.
    auto state = state_.lock();
    return state && !state->stopped && !state->routine.Done();
}

}  // namespace engine
