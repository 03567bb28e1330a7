/*
 * Opens the game's drawing target, feeds platform events to Input and puts finished frames on the
 * screen. Open settles on one of three set-ups: an offscreen surface, a window with a GPU
 * renderer, or a window whose frames are drawn on a software surface and shown by picture_. Later
 * methods tell them apart by headless_ and picture_. Input positions are converted to logical
 * pixels and then flipped so that y runs up. Present flushes the drawing, takes a requested
 * screenshot, shows the frame and only then ends it.
 */
#include "engine/platform/display.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/render_device.h"

namespace engine {
namespace {

bool InitVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Video could not start: ") + SDL_GetError());
        return false;
    }
    return true;
}

// Keys without a match give nullopt, and PumpEvents drops them.
std::optional<KeyCode> KeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_UP: return KeyCode::Up;
        case SDLK_DOWN: return KeyCode::Down;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Enter;
        default: return std::nullopt;
    }
}

// A window that fits a typical desktop while keeping the portrait ratio.
void InitialWindowSize(int logicalWidth, int logicalHeight, int& width, int& height) {
    // These bounds stay in use when SDL cannot tell the real ones.
    SDL_Rect usable{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &usable);
    // At most nine tenths of the usable height: with 1080 usable and a 1080 x 1920 logical size,
    // the height is 972 and the width 972 * 1080 / 1920 = 546.
    height = std::min(logicalHeight, usable.h * 9 / 10);
    width = height * logicalWidth / logicalHeight;
}

// A GL renderer on a software rasteriser is slower than drawing on the software surface (probed
// only where a render device says there may be a GPU).
bool RendersInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // A renderer that cannot be described counts as software, which sends Open to the software
    // surface.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) return true;
    // The prefix matches SDL's "opengl" and "opengles2" renderers; other accelerated ones are
    // taken as GPU-backed without a closer look.
    if (std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    // With no name to go by, the renderer is kept as a GPU one.
    return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") || std::strstr(name, "Software"));
}

// The caller owns the surface; null when SDL cannot make it.
SDL_Surface* LogicalSurface(const DisplayOptions& options) {
    return SDL_CreateRGBSurfaceWithFormat(0, options.logicalWidth, options.logicalHeight, 32, SDL_PIXELFORMAT_RGBA32);
}

}  // namespace

bool Display::NoDisplayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as unset, and either one with a value is enough.
    return (!x11 || !*x11) && (!wayland || !*wayland);
}

std::unique_ptr<Display> Display::Open(const DisplayOptions& options) {
    if (options.headless) {
        // SDL picks its drivers while starting up, so these must be set before InitVideo; the 1
        // replaces values already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    if (!InitVideo()) return nullptr;
    // Held by the pointer from here on, so that an early return lets the destructor release
    // whatever was made so far.
    std::unique_ptr<Display> display(new Display(options, options.headless));
    if (options.headless) {
        display->surface_ = LogicalSurface(options);
        if (display->surface_) display->renderer_ = SDL_CreateSoftwareRenderer(display->surface_);
    } else {
        display->controllers_ = std::make_unique<GameControllers>();
        int width = 0;
        int height = 0;
        InitialWindowSize(options.logicalWidth, options.logicalHeight, width, height);
        display->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                            height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (display->window_ && HasRenderDevice()) {
            display->renderer_ = SDL_CreateRenderer(display->window_, -1, SDL_RENDERER_ACCELERATED);
        }
        if (display->window_ && (!display->renderer_ || RendersInSoftware(display->renderer_))) {
            // Drawn as headless, then shown through the window's own surface, not through a renderer.
            if (display->renderer_) SDL_DestroyRenderer(display->renderer_);
            // Cleared at once: if the software surface or its renderer cannot be made, the check
            // below must find null, not the destroyed renderer.
            display->renderer_ = nullptr;
            // SDL consults this hint when it first creates the window's surface, so it is set
            // before the WindowPicture is made.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            display->surface_ = LogicalSurface(options);
            if (display->surface_) display->renderer_ = SDL_CreateSoftwareRenderer(display->surface_);
            display->picture_ =
                std::make_unique<WindowPicture>(display->window_, options.logicalWidth, options.logicalHeight);
        }
    }
    // One check for every path: a window, surface or renderer that could not be made leaves
    // renderer_ null.
    if (!display->renderer_) {
        Log::Error(std::string("The display could not be opened: ") + SDL_GetError());
        return nullptr;
    }
    // With a window's renderer this also makes SDL letterbox the picture and map mouse events to
    // logical coordinates, which ReportMouse relies on.
    SDL_RenderSetLogicalSize(display->renderer_, options.logicalWidth, options.logicalHeight);
    SDL_SetRenderDrawBlendMode(display->renderer_, SDL_BLENDMODE_BLEND);
    display->graphics_ = std::make_unique<Graphics>(display->renderer_, options.logicalWidth, options.logicalHeight);
    // The software surface keeps its pixels from frame to frame.
    display->graphics_->SetRetained(display->surface_ != nullptr);
    display->graphics_->SetTarget(display->surface_);
    return display;
}

Display::~Display() {
    // These two are dropped by hand because member destructors run only after this body, when the
    // renderer is destroyed and SDL's video is shut down. The renderer then goes before the
    // surface or window it draws to.
    controllers_.reset();
    graphics_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

PlatformEvents Display::PumpEvents() {
    PlatformEvents events;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: events.quitRequested = true; break;
            case SDL_WINDOWEVENT:
                // Show is passed just the areas that changed, so an uncovered or resized window
                // has to mark the whole picture as stale.
                if (picture_ && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                 event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
                    picture_->Invalidate();
                }
                // The last focus event of a pump wins: lost and then gained reports focused as
                // true.
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    events.focusChanged = true;
                    events.focused = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Auto-repeat is filtered out, so a held key gives one press and one release.
                if (const auto key = KeyOf(event.key.keysym.sym); key && event.key.repeat == 0) {
                    Input::ReportKey(*key, event.type == SDL_KEYDOWN);
                }
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;  // fingers arrive as touches already
                // Movement with the left button held is a touch move; without it, only the pointer
                // position is reported.
                ReportMouse(event.motion.x, event.motion.y,
                            (event.motion.state & SDL_BUTTON_LMASK) ? std::optional(TouchPhase::Moved) : std::nullopt);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Clicks that SDL synthesises from touches are skipped, or a finger would also
                // count as touch 0.
                if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                    ReportMouse(event.button.x, event.button.y,
                                event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended);
                }
                break;
            case SDL_MOUSEWHEEL:
                if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
                // A flipped wheel reports its steps with the opposite sign, so 1 becomes -1 here
                // and scrolling has the same sign on either setting.
                Input::ReportMouseWheel(static_cast<float>(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y
                                                                                                          : event.wheel.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: ReportFinger(event.tfinger); break;
            default:
                // controllers_ is null when headless, and these events are then ignored.
                if (controllers_) controllers_->Handle(event);
                break;
        }
    }
    return events;
}

void Display::ApplyPacing(int vSyncCount, int sleepTimeout) {
    if (headless_) return;  // recorded in Application, nothing to switch
    // appliedVSync starts at -1, so a first request of 0 still reaches the renderer. Any positive
    // count only turns waiting on: 2 asks the renderer for the same as 1.
    if (vSyncCount != appliedVSync) {
        SDL_RenderSetVSync(renderer_, vSyncCount > 0 ? 1 : 0);
        appliedVSync = vSyncCount;
    }
    // 0 may be a real request, so appliedSleep alone cannot show that nothing was applied yet;
    // sleepApplied does.
    if (!sleepApplied || sleepTimeout != appliedSleep) {
        if (sleepTimeout == kSleepTimeoutNeverSleep) SDL_DisableScreenSaver();
        else SDL_EnableScreenSaver();
        appliedSleep = sleepTimeout;
        sleepApplied = true;
    }
}

int Display::RefreshRate() const {
    SDL_DisplayMode mode{};
    // Without a window the first display is asked.
    const int screen = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    if (screen < 0 || SDL_GetCurrentDisplayMode(screen, &mode) != 0 || mode.refresh_rate <= 0) return 60;
    return mode.refresh_rate;
}

void Display::Clear(Color color) { graphics_->Clear(color); }

void Display::Present() {
    graphics_->Flush();
    if (screenshotPath_) {
        screenshotSaved_ = SaveScreenshot(*screenshotPath_);
        // Cleared whether or not the save worked, so one request makes one attempt.
        screenshotPath_.reset();
    }
    if (picture_) picture_->Show(surface_, graphics_->ChangedAreas());
    else SDL_RenderPresent(renderer_);
    // Comes after Show, which still needs this frame's changed areas.
    graphics_->EndFrame();
}

std::optional<Bitmap> Display::ReadPixels() {
    // Read in output pixels, then scaled to the logical size the game draws in (a window may
    // be larger or smaller than 1080x1920).
    graphics_->Flush();
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    std::vector<std::uint8_t> output(static_cast<std::size_t>(width) * height * 4);
    // If the output size could not be read, both sides are still 0 and the read is not tried.
    if (width <= 0 || height <= 0 ||
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, output.data(), width * 4) != 0) {
        Log::Error(std::string("The screen could not be read: ") + SDL_GetError());
        return std::nullopt;
    }
    // At exactly the logical size there are no bars and no scaling, so the pixels are used as they
    // are.
    if (width == LogicalWidth() && height == LogicalHeight()) return Bitmap(width, height, std::move(output));
    return ScaleToLogical(Bitmap(width, height, std::move(output)));
}

Bitmap Display::ScaleToLogical(const Bitmap& output) const {
    SDL_Rect viewport{};
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    SDL_RenderGetViewport(renderer_, &viewport);
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(LogicalWidth()) * LogicalHeight() * 4);
    for (int y = 0; y < LogicalHeight(); ++y) {
        for (int x = 0; x < LogicalWidth(); ++x) {
            // Takes the output pixel under the centre of each logical one, without blending. The
            // viewport is in logical units and its offset skips the letterbox bars: in a 1000 x
            // 960 output the scale is 0.5 and the 540 wide picture starts at 230, so viewport.x is
            // 460 and x = 0 reads (460 + 0.5) * 0.5 = 230.25, column 230.
            const Color32 c = output.Pixel(static_cast<int>((viewport.x + x + 0.5f) * scaleX),
                                           static_cast<int>((viewport.y + y + 0.5f) * scaleY));
            std::uint8_t* at = pixels.data() + (static_cast<std::size_t>(y) * LogicalWidth() + x) * 4;
            at[0] = c.r;
            at[1] = c.g;
            at[2] = c.b;
            at[3] = c.a;
        }
    }
    return Bitmap(LogicalWidth(), LogicalHeight(), std::move(pixels));
}

bool Display::SaveScreenshot(const std::string& path) {
    const std::optional<Bitmap> shot = ReadPixels();
    // Either step logs its own failure.
    return shot && shot->SavePng(path);
}

void Display::ReportMouse(int x, int y, std::optional<TouchPhase> buttonPhase) const {
    // A window's renderer already maps mouse coordinates to the logical size; the game's y runs up.
    const Vector2 logical = picture_ ? picture_->ToLogical(static_cast<float>(x), static_cast<float>(y))
                                     : Vector2(static_cast<float>(x), static_cast<float>(y));
    // At a logical height of 1920, a point 100 below the top becomes y = 1820.
    const Vector2 position(logical.x, static_cast<float>(LogicalHeight()) - logical.y);
    Input::ReportMousePosition(position);
    if (buttonPhase) Input::ReportTouch(kMouseTouchId, *buttonPhase, position);
}

void Display::ReportFinger(const SDL_TouchFingerEvent& finger) const {
    // Finger coordinates arrive normalised over the logical area (over the window without a renderer).
    Vector2 logical(finger.x * LogicalWidth(), finger.y * LogicalHeight());
    if (picture_) {
        // Here the fractions span the whole window, bars included, so they become window pixels
        // first and ToLogical does the rest.
        const Vector2 window = picture_->WindowSize();
        logical = picture_->ToLogical(finger.x * window.x, finger.y * window.y);
    }
    const Vector2 position(logical.x, static_cast<float>(LogicalHeight()) - logical.y);
    const TouchPhase phase = finger.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : finger.type == SDL_FINGERUP ? TouchPhase::Ended
                                                           : TouchPhase::Moved;
    // On release the number is freed, yet the Ended report still carries it.
    Input::ReportTouch(FingerTouchId(finger.fingerId, phase == TouchPhase::Ended), phase, position, finger.pressure);
}

int Display::FingerTouchId(std::int64_t fingerId, bool lifted) {
    // SDL finger ids are arbitrary numbers; the game numbers fingers from 1 (0 is the mouse),
    // reusing the number of a lifted finger.
    static std::vector<std::optional<std::int64_t>> down;
    // A slot equal to the size means the finger is not known yet.
    std::size_t slot = down.size();
    for (std::size_t i = 0; i < down.size(); ++i) {
        if (down[i] == fingerId) slot = i;
    }
    if (slot == down.size()) {
        // The lowest free number is taken before the list grows. With fingers 1 and 2 down,
        // lifting the first frees 1; the next finger gets 1 while the other stays 2.
        slot = std::find(down.begin(), down.end(), std::nullopt) - down.begin();
        if (slot == down.size()) down.emplace_back();
        down[slot] = fingerId;
    }
    if (lifted) down[slot].reset();
    return static_cast<int>(slot) + 1;
}

}  // namespace engine
