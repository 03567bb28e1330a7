#pragma once
// Frame time, owned by the frame loop (World) and read anywhere on the main thread.
// Scaled time follows TimeScale; unscaled time is wall-clock frame time. Fixed steps are
// 0.02 s of scaled time, run by an accumulator.

#include <cstdint>

namespace engine {

class Time {
public:
    static float DeltaTime();          // scaled duration of the current frame (the fixed step inside fixed updates)
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();     // 0.02 unless changed
    static float TimeSinceStart();     // scaled seconds since the world started
    static float UnscaledTime();
    static float TimeScale();
    static void SetTimeScale(float scale);  // negative values count as 0
    static std::uint64_t FrameCount();      // frames completed so far
    static bool InFixedStep();
    // Index of the frame running now; between frames, of the last one that ran (-1 before any).
    static std::int64_t CurrentFrameIndex();

    // For the frame loop only.
    struct State {
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        float fixedDeltaTime = 0.02f;
        float time = 0.0f;
        float unscaledTime = 0.0f;
        float timeScale = 1.0f;
        std::uint64_t frameCount = 0;
        bool inFixedStep = false;
        bool inFrame = false;  // between frames, "the next frame" is the coming one
    };
    static State& MutableState();
    static void SetFixedDeltaTime(float seconds);
};

}  // namespace engine
