#include "engine/runtime/frame_loop.h"

#include <SDL.h>

#include <cmath>

#include "engine/audio/clip_library.h"
#include "engine/core/application.h"
#include "engine/core/color.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

double NowSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

FrameLoop::FrameLoop(World& world, Display& display, FrameLoopOptions options)
    : world_(world), display_(display), options_(std::move(options)) {}

void FrameLoop::Run() {
    double last = NowSeconds();
    for (std::uint64_t frame = 0; options_.maxFrames == 0 || frame < options_.maxFrames; ++frame) {
        const double frameStart = NowSeconds();
        const PlatformEvents events = display_.PumpEvents();
        if (events.focusChanged) {
            world_.SetFocus(events.focused);
            if (!events.focused) PreferenceStore::Current().Save();
        }
        if (events.quitRequested) Application::Quit();
        if (Application::MutableState().quitRequested) break;

        if (options_.beforeInput) options_.beforeInput(frame + 1);
        Input::BeginFrame();
        const float delta = display_.IsHeadless() ? options_.headlessDelta : static_cast<float>(frameStart - last);
        last = frameStart;
        const bool draw = !display_.IsHeadless() || options_.drawEveryFrame || display_.ScreenshotRequested();
        world_.SetDrawing(draw);
        if (draw) display_.Clear(Color::Black());
        ClipLibrary::HandOverDecoded();
        world_.Step(delta);
        if (draw) display_.Present();
        if (options_.afterFrame) options_.afterFrame(Time::FrameCount());
        display_.ApplyPacing(Application::VSyncCount(), Application::SleepTimeout());
        if (!display_.IsHeadless()) WaitForFrameRate(frameStart);
    }
    world_.NotifyQuit();
    PreferenceStore::Current().Save();
}

void FrameLoop::WaitForFrameRate(double frameStartSeconds) const {
    // With vSync on, a swap that waits for the screen's blank paces the loop; one that does not
    // wait (a window without a GPU, a virtual screen) would let it spin, so the frame time is kept
    // here too, a little short of the blank where the swap waits, so as not to make it miss one.
    // Without vSync the target rate paces it (the platform default of -1 means 60 on desktop).
    constexpr double kBlankMargin = 0.002;
    const int vSync = Application::VSyncCount();
    const int target = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : 60;
    const double margin = display_.PresentWaitsForBlank() ? kBlankMargin : 0.0;
    const double frameSeconds = vSync > 0 ? static_cast<double>(vSync) / display_.RefreshRate() - margin : 1.0 / target;
    const double remaining = frameSeconds - (NowSeconds() - frameStartSeconds);
    // To the nearest millisecond, so that frames average the rate rather than run ahead of it.
    if (remaining > 0.0) SDL_Delay(static_cast<Uint32>(std::lround(remaining * 1000.0)));
}

}  // namespace engine
