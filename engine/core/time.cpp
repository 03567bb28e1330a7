/*
 * Keeps the frame clock in one shared state that the getters read and the frame loop changes
 * through MutableState.
 */
#include "engine/core/time.h"

#include "engine/core/process_state.h"

namespace engine {
namespace {

// A reset also returns the time scale to 1 and the fixed step to 0.02.
const ProcessState kTimeState{[] { Time::MutableState() = Time::State{}; }};

}  // namespace

Time::State& Time::MutableState() {
    static State state;
    return state;
}

float Time::DeltaTime() {
    const State& s = MutableState();
    return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::UnscaledDeltaTime() { return MutableState().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return MutableState().fixedDeltaTime; }
float Time::TimeSinceStart() { return MutableState().time; }
float Time::UnscaledTime() { return MutableState().unscaledTime; }
float Time::TimeScale() { return MutableState().timeScale; }
void Time::SetTimeScale(float scale) { MutableState().timeScale = scale < 0.0f ? 0.0f : scale; }
std::uint64_t Time::FrameCount() { return MutableState().frameCount; }
bool Time::InFixedStep() { return MutableState().inFixedStep; }
std::int64_t Time::CurrentFrameIndex() {
    const State& s = MutableState();
    // With three frames completed this gives 3 inside a frame and 2 between frames; the cast to
    // signed comes first so that zero frames can give -1.
    return static_cast<std::int64_t>(s.frameCount) - (s.inFrame ? 0 : 1);
}
void Time::SetFixedDeltaTime(float seconds) {
    // Zero and negative steps are ignored and the old value stays.
    if (seconds > 0.0f) MutableState().fixedDeltaTime = seconds;
}

}  // namespace engine
