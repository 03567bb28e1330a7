#pragma once
// Process-wide state (the current preference store, the resources cache, localization, the
// type registries, the log and analytics sinks, input, ...) goes back to its start-up default
// through one call, so that every test starts alike whatever ran before it. Each piece declares
// its own reset beside its definition:
//
//   const engine::ProcessState kCacheState{[] { Cache().clear(); }};
//
// A piece whose file is not linked in has no state to reset, so dropping it with its file is
// right (unlike type registration, which must not depend on what happens to be referenced).

#include <functional>

namespace engine {

class ProcessState {
public:
    // `reset` returns the piece to its start-up default. `keepStartUp`, when given, takes what
    // the piece holds now as that default: registries keep what start-up registered (code, not
    // state) and drop only what was added after.
    explicit ProcessState(std::function<void()> reset, std::function<void()> keepStartUp = {});
    ProcessState(const ProcessState&) = delete;
    ProcessState& operator=(const ProcessState&) = delete;

    // Start-up is over: what the pieces hold now is what every later reset returns to.
    static void KeepStartUp();
    // Every piece back to its start-up default. Main thread, with no World alive.
    static void ResetAll();
};

}  // namespace engine
