#include "engine/platform/display.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/input/input.h"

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

// A window that fits a typical desktop while keeping the portrait ratio.
void InitialWindowSize(int logicalWidth, int logicalHeight, int& width, int& height) {
    SDL_Rect usable{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &usable);
    height = std::min(logicalHeight, usable.h * 9 / 10);
    width = height * logicalWidth / logicalHeight;
}

}  // namespace

bool Display::NoDisplayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (!x11 || !*x11) && (!wayland || !*wayland);
}

std::unique_ptr<Display> Display::Open(const DisplayOptions& options) {
    if (options.headless) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    if (!InitVideo()) return nullptr;
    std::unique_ptr<Display> display(new Display(options, options.headless));
    if (options.headless) {
        display->surface_ = SDL_CreateRGBSurfaceWithFormat(0, options.logicalWidth, options.logicalHeight, 32,
                                                           SDL_PIXELFORMAT_RGBA32);
        if (display->surface_) display->renderer_ = SDL_CreateSoftwareRenderer(display->surface_);
    } else {
        int width = 0;
        int height = 0;
        InitialWindowSize(options.logicalWidth, options.logicalHeight, width, height);
        display->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                            height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (display->window_) {
            display->renderer_ = SDL_CreateRenderer(display->window_, -1, SDL_RENDERER_ACCELERATED);
            if (!display->renderer_) display->renderer_ = SDL_CreateRenderer(display->window_, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (!display->renderer_) {
        Log::Error(std::string("The display could not be opened: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RenderSetLogicalSize(display->renderer_, options.logicalWidth, options.logicalHeight);
    SDL_SetRenderDrawBlendMode(display->renderer_, SDL_BLENDMODE_BLEND);
    return display;
}

Display::~Display() {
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
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    events.focusChanged = true;
                    events.focused = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (event.key.keysym.sym == SDLK_ESCAPE && event.key.repeat == 0) {
                    Input::ReportKey(KeyCode::Escape, event.type == SDL_KEYDOWN);
                }
                break;
            default: break;
        }
    }
    return events;
}

void Display::ApplyPacing(int vSyncCount, int sleepTimeout) {
    if (headless_) return;  // recorded in Application, nothing to switch
    if (vSyncCount != appliedVSync) {
        SDL_RenderSetVSync(renderer_, vSyncCount > 0 ? 1 : 0);
        appliedVSync = vSyncCount;
    }
    if (!sleepApplied || sleepTimeout != appliedSleep) {
        if (sleepTimeout == kSleepTimeoutNeverSleep) SDL_DisableScreenSaver();
        else SDL_EnableScreenSaver();
        appliedSleep = sleepTimeout;
        sleepApplied = true;
    }
}

void Display::Clear(Color color) {
    const Color32 c = Color32::FromColor(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void Display::Present() { SDL_RenderPresent(renderer_); }

bool Display::SaveScreenshot(const std::string& path) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    bool ok = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
              IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) Log::Error("The screenshot '" + path + "' could not be written: " + SDL_GetError());
    if (shot) SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine
