#pragma once
// Routines: C++20 coroutines owned by a component, stepped once per frame after Update.
//
//   Routine Blink(Renderer* r) {
//       for (;;) { r->Toggle(); co_await WaitSeconds{0.5f}; }
//   }
//   component.StartRoutine(Blink(renderer));
//
// Waits: NextFrame, WaitSeconds (scaled), WaitSecondsUnscaled, WaitUntil, WaitWhile, and any
// other Routine (the nested one starts at once and the caller resumes when it ends). Every wait
// lasts at least until the next frame's routine pass, except a nested routine that finishes at once.
//
// GCC 12 destroys a lambda temporary inside a co_await operand twice. A wait whose lambda
// captures anything with a destructor (a shared_ptr, a string) is built as a named local first:
//   WaitUntil done([job] { return job->IsDone(); });
//   co_await done;
// (captures of `this`, `&` or plain values are safe inline; tests/lint checks the sources.)

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class Routine {
public:
    struct promise_type {
        std::function<bool()> ready;  // the current wait; empty means run on the next step
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Resumes when the current wait is over. Returns true once the routine has ended.
    bool Step();
    bool Done() const;
    // The error that ended the routine, if any (the routine is then done).
    std::exception_ptr Error() const;

    // Awaiting a routine runs it as a nested step of the caller.
    struct Awaiter {
        Routine& child;
        bool await_ready();
        void await_suspend(std::coroutine_handle<promise_type> parent);
        void await_resume();
    };
    Awaiter operator co_await() & { return Awaiter{*this}; }
    Awaiter operator co_await() && { return Awaiter{*this}; }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    std::coroutine_handle<promise_type> handle_;
};

// A wait that ends once `ready` holds, checked from the next frame on.
struct WaitCondition {
    std::function<bool()> ready;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> routine);
    void await_resume() const noexcept {}
};

struct NextFrame : WaitCondition {
    NextFrame();
};
struct WaitSeconds : WaitCondition {
    explicit WaitSeconds(float seconds);
};
struct WaitSecondsUnscaled : WaitCondition {
    explicit WaitSecondsUnscaled(float seconds);
};
struct WaitUntil : WaitCondition {
    explicit WaitUntil(std::function<bool()> predicate);
};
struct WaitWhile : WaitCondition {
    explicit WaitWhile(std::function<bool()> predicate);
};

// What a component keeps per running routine.
struct RoutineState {
    Routine routine;
    bool stopped = false;
    bool running = false;
};

// Names a started routine so that it can be stopped; empty once it ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool IsRunning() const;

private:
    friend class Component;
    std::weak_ptr<RoutineState> state_;
};

}  // namespace engine
