/*
 * Turns images into tightly packed RGBA bytes and back through SDL and SDL_image. LoadPng goes
 * through FromSurface, which converts whatever format it gets and hands the bytes to the checking
 * constructor. Both SavePng forms only build an SDL stream; WritePng does the encoding and owns
 * that stream from then on.
 */
#include "engine/platform/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstring>

#include "engine/core/log.h"

namespace engine {
namespace {

// Counting starts at 1, so 0 is left to empty bitmaps; the atomic keeps ids distinct across
// threads.
std::uint64_t NextBitmapId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace

Bitmap::Bitmap(int width, int height, std::vector<std::uint8_t> rgba) {
    // Returning here leaves the defaults: no pixels, size 0 x 0 and id 0. A 2 x 3 bitmap needs
    // exactly 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) return;
    width_ = width;
    height_ = height;
    rgba_ = std::make_shared<const std::vector<std::uint8_t>>(std::move(rgba));
    id_ = NextBitmapId();
}

const std::vector<std::uint8_t>& Bitmap::Pixels() const {
    static const std::vector<std::uint8_t> none;
    return rgba_ ? *rgba_ : none;
}

std::optional<Bitmap> Bitmap::LoadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Error("The image '" + path + "' could not be read: " + IMG_GetError());
        return std::nullopt;
    }
    auto bitmap = FromSurface(loaded);
    SDL_FreeSurface(loaded);
    if (!bitmap) Log::Error("The image '" + path + "' could not be converted: " + SDL_GetError());
    return bitmap;
}

std::optional<Bitmap> Bitmap::FromSurface(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return std::nullopt;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    for (int row = 0; row < rgba->h; ++row) {
        // Rows are copied one by one because a surface's pitch may exceed width x 4, while the
        // bitmap has no padding.
        std::memcpy(pixels.data() + static_cast<std::size_t>(row) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(row) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    Bitmap bitmap(rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return bitmap;
}

bool Bitmap::SavePng(const std::string& path) const { return WritePng(SDL_RWFromFile(path.c_str(), "wb"), path); }

bool Bitmap::SavePng(std::FILE* out, const std::string& name) const {
    return WritePng(out ? SDL_RWFromFP(out, SDL_FALSE) : nullptr, name);
}

bool Bitmap::WritePng(SDL_RWops* out, const std::string& name) const {
    if (Empty()) {
        if (out) SDL_RWclose(out);
        Log::Error("The image '" + name + "' was not written: there are no pixels");
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(Pixels().data()), width_, height_, 32,
                                                              width_ * 4, SDL_PIXELFORMAT_RGBA32);
    bool ok = false;
    if (out && surface) {
        // The 0 leaves the stream open, so that the close below can be checked as well; it runs
        // even after a failed save.
        ok = IMG_SavePNG_RW(surface, out, 0) == 0;
        ok = SDL_RWclose(out) == 0 && ok;
    } else if (out) {
        SDL_RWclose(out);
    }
    if (!ok) Log::Error("The image '" + name + "' could not be written: " + SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return ok;
}

Color32 Bitmap::Pixel(int x, int y) const {
    // An empty bitmap has width 0, so every coordinate returns here before rgba_ is dereferenced.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const std::size_t at = (static_cast<std::size_t>(y) * width_ + x) * 4;
    const std::vector<std::uint8_t>& rgba = *rgba_;
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

}  // namespace engine
