#pragma once
// A picture drawn away from the screen, by SDL's software renderer (so it draws the same pixels
// as the headless display): share pictures and other captures of one camera.

#include <memory>
#include <optional>

#include "engine/platform/bitmap.h"
#include "engine/platform/graphics.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class OffscreenSurface {
public:
    // nullptr (logged) when SDL cannot make it.
    static std::unique_ptr<OffscreenSurface> Create(int width, int height);
    ~OffscreenSurface();
    OffscreenSurface(const OffscreenSurface&) = delete;
    OffscreenSurface& operator=(const OffscreenSurface&) = delete;

    Graphics& GetGraphics() { return *graphics_; }
    // What was drawn; nullopt (logged) when it cannot be read.
    std::optional<Bitmap> ReadPixels() const;

private:
    OffscreenSurface() = default;

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Graphics> graphics_;
};

}  // namespace engine
