/*
 * Ties a surface, a software renderer drawing into it and a Graphics over both into one object,
 * built in that order and taken down in reverse.
 */
#include "engine/platform/offscreen_surface.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace engine {

std::unique_ptr<OffscreenSurface> OffscreenSurface::Create(int width, int height) {
    std::unique_ptr<OffscreenSurface> offscreen(new OffscreenSurface());
    offscreen->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // Without a surface the renderer stays null too, so one check covers both failures; the
    // destructor frees whatever was made.
    if (offscreen->surface_) offscreen->renderer_ = SDL_CreateSoftwareRenderer(offscreen->surface_);
    if (!offscreen->renderer_) {
        Log::Error(std::string("An offscreen picture could not be made: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(offscreen->renderer_, SDL_BLENDMODE_BLEND);
    offscreen->graphics_ = std::make_unique<Graphics>(offscreen->renderer_, width, height);
    // Set before any drawing, so that textures keep the pixels direct drawing needs.
    offscreen->graphics_->SetTarget(offscreen->surface_);
    return offscreen;
}

OffscreenSurface::~OffscreenSurface() {
    graphics_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

std::optional<Bitmap> OffscreenSurface::ReadPixels() const {
    // Calls are only recorded until a Flush; without it they would be missing from the surface.
    graphics_->Flush();
    auto pixels = Bitmap::FromSurface(surface_);
    if (!pixels) Log::Error("An offscreen picture could not be read");
    return pixels;
}

}  // namespace engine
