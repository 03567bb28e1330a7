#pragma once
// Pixels in memory: 8-bit RGBA rows, top row first. Immutable once made, so a drawn bitmap can
// keep one texture per Id for as long as it is drawn.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"

struct SDL_Surface;
struct SDL_RWops;

namespace engine {

class Bitmap {
public:
    Bitmap() = default;
    // `rgba` holds width x height x 4 bytes; a mismatched size gives an empty bitmap.
    Bitmap(int width, int height, std::vector<std::uint8_t> rgba);

    // The PNG file's pixels, or nullopt (logged) when it is missing or not a readable image.
    static std::optional<Bitmap> LoadPng(const std::string& path);
    // The surface's pixels, converted to RGBA; nullopt when it cannot be converted. The
    // surface stays the caller's.
    static std::optional<Bitmap> FromSurface(SDL_Surface* surface);
    // False (logged) when the file cannot be written.
    bool SavePng(const std::string& path) const;
    // Writes the PNG to an open stream, which stays the caller's; `name` is for the log.
    bool SavePng(std::FILE* out, const std::string& name) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    const std::vector<std::uint8_t>& Pixels() const;
    // (0, 0) is the top-left pixel; outside the bitmap gives the clear colour.
    Color32 Pixel(int x, int y) const;
    // Unique per bitmap made; copies share it, as they share the pixels (a copy costs nothing).
    std::uint64_t Id() const { return id_; }

private:
    // Writes to and closes `out` (none: the file could not be opened).
    bool WritePng(SDL_RWops* out, const std::string& name) const;

    int width_ = 0;
    int height_ = 0;
    std::shared_ptr<const std::vector<std::uint8_t>> rgba_;
    std::uint64_t id_ = 0;
};

}  // namespace engine
