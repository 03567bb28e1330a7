#pragma once
// Drives the World in real time (window) or in fixed 1/60 s steps (headless, so a headless run
// of N frames is the same every time). Each iteration: platform events, the frame, pacing.
// Focus loss and quitting save the preference store.

#include <cstdint>
#include <functional>

namespace engine {

class Display;
class World;

struct FrameLoopOptions {
    // Stop after this many frames; 0 runs until the application quits.
    std::uint64_t maxFrames = 0;
    float headlessDelta = 1.0f / 60.0f;
    // Called before each frame reads its input, with the number of the frame to come (1 first):
    // scripted input reports its events here.
    std::function<void(std::uint64_t frame)> beforeInput;
    // Headless runs draw only the frames a screenshot captures, unless this asks for every one.
    bool drawEveryFrame = false;
    // Called after each frame's Step with the number of frames completed (screenshots and the like).
    std::function<void(std::uint64_t frame)> afterFrame;
};

class FrameLoop {
public:
    FrameLoop(World& world, Display& display, FrameLoopOptions options);
    // Runs until the frame limit or a quit; then tells components the application quits.
    void Run();

private:
    void WaitForFrameRate(double frameStartSeconds) const;

    World& world_;
    Display& display_;
    FrameLoopOptions options_;
};

}  // namespace engine
