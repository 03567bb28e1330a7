#pragma once
// The game's surface: a resizable portrait window (1080x1920 logical, letterboxed) or, headless,
// an offscreen software surface of the same size. Both draw through Graphics; on the software
// surface it gives the same pixels every run, so screenshots can be compared exactly. A window
// without a GPU (no render device, or a GL driver that rasterises in software) draws on such a
// surface too and shows it through a WindowPicture.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/input/game_controllers.h"
#include "engine/input/input.h"
#include "engine/platform/bitmap.h"
#include "engine/platform/graphics.h"
#include "engine/platform/window_picture.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;
struct SDL_TouchFingerEvent;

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

    // Reads window, key, mouse, touch and (in a window) game-controller events: Escape goes to Input
    // as the back key, Space, the up and down arrows and Enter (the keypad's too) as themselves, the
    // left mouse button as touch 0 and fingers as touches 1 and up, in logical pixels (y up).
    PlatformEvents PumpEvents();
    // Blanks per second of the window's screen (60 when it does not say).
    int RefreshRate() const;
    // Whether Present waits for the screen's blank when vSync is on: a window's GPU renderer does;
    // the software surface shown in a window, like the headless one, does not.
    bool PresentWaitsForBlank() const { return !headless_ && !picture_; }
    // vSync in blanks per frame (0 off); the screen saver is kept off while sleep is "never".
    void ApplyPacing(int vSyncCount, int sleepTimeout);
    void Clear(Color color);
    void Present();
    // What was last drawn, at the logical size; nullopt (logged) when it cannot be read.
    std::optional<Bitmap> ReadPixels();
    // Writes what was last drawn as a PNG; false (logged) on failure.
    bool SaveScreenshot(const std::string& path);
    // The next Present saves the frame just drawn, before it goes to the screen (a window's
    // buffer is not readable after presenting); ScreenshotSaved tells how that went.
    void RequestScreenshot(std::string path) { screenshotPath_ = std::move(path); }
    bool ScreenshotSaved() const { return screenshotSaved_; }
    bool ScreenshotRequested() const { return screenshotPath_.has_value(); }

    SDL_Renderer* Renderer() const { return renderer_; }
    Graphics& GetGraphics() { return *graphics_; }

private:
    Bitmap ScaleToLogical(const Bitmap& output) const;
    void ReportMouse(int x, int y, std::optional<TouchPhase> buttonPhase) const;
    void ReportFinger(const SDL_TouchFingerEvent& finger) const;
    static int FingerTouchId(std::int64_t fingerId, bool lifted);

    Display(DisplayOptions options, bool headless) : options_(std::move(options)), headless_(headless) {}

    DisplayOptions options_;
    bool headless_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // the software target: headless, or a window without a GPU
    std::unique_ptr<WindowPicture> picture_;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Graphics> graphics_;
    // Headless runs read none: a controller left on the desk must not steer a scripted run.
    std::unique_ptr<GameControllers> controllers_;
    std::optional<std::string> screenshotPath_;
    bool screenshotSaved_ = false;
    int appliedVSync = -1;
    int appliedSleep = 0;
    bool sleepApplied = false;
};

}  // namespace engine
