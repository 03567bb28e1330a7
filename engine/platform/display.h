#pragma once
// The game's surface: a resizable portrait window (1080x1920 logical, letterboxed) or, headless,
// an offscreen software surface of the same size. Both draw through SDL's renderer; the
// software renderer gives the same pixels in both, so screenshots can be compared exactly.

#include <memory>
#include <string>

#include "engine/core/color.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;

namespace engine {

struct DisplayOptions {
    bool headless = false;
    int logicalWidth = 1080;
    int logicalHeight = 1920;
    std::string title = "Zarvo";
};

// What the platform reported since the last pump.
struct PlatformEvents {
    bool quitRequested = false;
    bool focusChanged = false;
    bool focused = true;
};

class Display {
public:
    // Opens a window, or the offscreen surface when headless; nullptr (with a logged error)
    // when neither can be made.
    static std::unique_ptr<Display> Open(const DisplayOptions& options);
    // True when no display server is reachable (no DISPLAY or WAYLAND_DISPLAY), so a window
    // cannot open and the game should run headless.
    static bool NoDisplayAvailable();
    ~Display();

    bool IsHeadless() const { return headless_; }
    int LogicalWidth() const { return options_.logicalWidth; }
    int LogicalHeight() const { return options_.logicalHeight; }

    // Reads window and key events (Escape is reported to Input as the back key).
    PlatformEvents PumpEvents();
    // vSync in blanks per frame (0 off); the screen saver is kept off while sleep is "never".
    void ApplyPacing(int vSyncCount, int sleepTimeout);
    void Clear(Color color);
    void Present();
    // Writes what was last drawn as a PNG; false (logged) on failure.
    bool SaveScreenshot(const std::string& path);

    SDL_Renderer* Renderer() const { return renderer_; }

private:
    Display(DisplayOptions options, bool headless) : options_(std::move(options)), headless_(headless) {}

    DisplayOptions options_;
    bool headless_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // the headless target
    SDL_Renderer* renderer_ = nullptr;
    int appliedVSync = -1;
    int appliedSleep = 0;
    bool sleepApplied = false;
};

}  // namespace engine
