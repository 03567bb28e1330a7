/*
 * Copies areas of a frame into the window's surface through a letterbox that maps window pixels to
 * logical ones. Show picks between a full redraw, which goes through Fit first, and a partial one;
 * both use Scale, which asks the letterbox which window pixels an area covers and which source
 * pixel each of them takes. ToLogical runs the same mapping the other way, for points from events.
 */
#include "engine/platform/window_picture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {

Letterbox::Letterbox(int logicalWidth, int logicalHeight, int windowWidth, int windowHeight)
    : logicalWidth(logicalWidth), logicalHeight(logicalHeight) {
    // The smaller ratio wins, so both sides fit: 320x180 in 800x600 gives min(2.5, 3.33) = 2.5, a
    // picture of 800x450 placed at (0, 75).
    scale = std::min(static_cast<float>(windowWidth) / logicalWidth, static_cast<float>(windowHeight) / logicalHeight);
    const int width = std::max(1, static_cast<int>(std::lround(logicalWidth * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(logicalHeight * scale)));
    placed = {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

SDL_Rect Letterbox::WindowArea(const SDL_Rect& area) const {
    // Window pixel x shows the logical pixel under its centre, floor((x - placed.x + 0.5) / scale).
    auto first = [this](int logical, int placedAt) {
        // Solves the formula above for x, so that neighbouring areas meet without gap or overlap.
        // At scale 1.5 logical column 1 starts at ceil(1.0) = 1 and column 2 at ceil(2.5) = 3, so
        // column 1 owns window pixels 1 and 2.
        return placedAt + static_cast<int>(std::ceil(logical * scale - 0.5f));
    };
    const int x0 = std::max(first(area.x, placed.x), placed.x);
    const int y0 = std::max(first(area.y, placed.y), placed.y);
    const int x1 = std::min(first(area.x + area.w, placed.x), placed.x + placed.w);
    const int y1 = std::min(first(area.y + area.h, placed.y), placed.y + placed.h);
    // When shrinking, a thin area may hold no pixel centre; its size is then 0, never negative.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

int Letterbox::SourceColumn(int windowX) const {
    // The clamp keeps the index inside the frame even for a column in the bars, which gives the
    // nearest edge column.
    return std::clamp(static_cast<int>((windowX - placed.x + 0.5f) / scale), 0, logicalWidth - 1);
}

int Letterbox::SourceRow(int windowY) const {
    return std::clamp(static_cast<int>((windowY - placed.y + 0.5f) / scale), 0, logicalHeight - 1);
}

Vector2 Letterbox::ToLogical(Vector2 window) const {
    return {(window.x - placed.x) / scale, (window.y - placed.y) / scale};
}

WindowPicture::WindowPicture(SDL_Window* window, int logicalWidth, int logicalHeight)
    : window_(window), logicalWidth_(logicalWidth), logicalHeight_(logicalHeight) {}

void WindowPicture::Fit() {
    // Fetched again on each Fit, since SDL invalidates the old surface when the window is resized.
    surface_ = SDL_GetWindowSurface(window_);
    if (!surface_) return;
    box_ = Letterbox(logicalWidth_, logicalHeight_, surface_->w, surface_->h);
    // The bars are painted only here: Scale writes nothing outside the placed picture.
    SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
}

void WindowPicture::Show(SDL_Surface* frame, const std::vector<SDL_Rect>& areas) {
    // A missing surface counts as stale, so after a failed Fit the next Show tries again although
    // stale_ is already cleared.
    const bool whole = stale_ || !surface_;
    if (whole) Fit();
    stale_ = false;
    if (!surface_ || surface_->format->BytesPerPixel != 4) return;
    if (whole) {
        // `areas` is ignored here, because Fit has just blackened the whole surface.
        Scale(frame, {0, 0, logicalWidth_, logicalHeight_});
        SDL_UpdateWindowSurface(window_);
        return;
    }
    shown_.clear();
    for (const SDL_Rect& area : areas) {
        const SDL_Rect part = Scale(frame, area);
        if (part.w > 0 && part.h > 0) shown_.push_back(part);
    }
    if (!shown_.empty()) SDL_UpdateWindowSurfaceRects(window_, shown_.data(), static_cast<int>(shown_.size()));
}

SDL_Rect WindowPicture::Scale(SDL_Surface* frame, const SDL_Rect& area) {
    const SDL_Rect shown = box_.WindowArea(area);
    if (shown.w <= 0 || shown.h <= 0) return shown;
    // The source column of each window column is worked out once and reused for every row. `frame`
    // must hold 32-bit pixels and be at least the logical size, as the indices are limited by that
    // size alone.
    columns_.resize(static_cast<std::size_t>(shown.w));
    for (int x = 0; x < shown.w; ++x) columns_[x] = box_.SourceColumn(shown.x + x);
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "the frame's pixels are read as little-endian words");
    // Held in locals: the window's pixels could alias the format's fields for the compiler.
    const unsigned rShift = surface_->format->Rshift, gShift = surface_->format->Gshift, bShift = surface_->format->Bshift;
    const std::uint32_t opaque = surface_->format->Amask;
    const auto rowAt = [this](int y) {
        return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface_->pixels) + static_cast<std::size_t>(y) * surface_->pitch);
    };
    SDL_LockSurface(frame);
    SDL_LockSurface(surface_);
    // No source row is -1, so the first row is always converted and the copy below never reads
    // above the area.
    int previousRow = -1;
    for (int y = 0; y < shown.h; ++y) {
        const int row = box_.SourceRow(shown.y + y);
        std::uint32_t* to = rowAt(shown.y + y) + shown.x;
        // A window taller than the picture shows some of its rows twice: copied as they are.
        if (row == previousRow) {
            std::memcpy(to, rowAt(shown.y + y - 1) + shown.x, static_cast<std::size_t>(shown.w) * 4);
            continue;
        }
        previousRow = row;
        const auto* from = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(frame->pixels) +
                                                                  static_cast<std::size_t>(row) * frame->pitch);
        // The frame is RGBA bytes (one little-endian word a pixel); the window takes its own
        // 32-bit layout, opaque.
        for (int x = 0; x < shown.w; ++x) {
            const std::uint32_t p = from[columns_[x]];
            // With shifts 16, 8 and 0 the bytes 11 22 33 (hex) become 0x112233. The frame's own
            // alpha is dropped; a surface without alpha has a mask of 0, which adds nothing.
            to[x] = ((p & 0xFFu) << rShift) | (((p >> 8) & 0xFFu) << gShift) | (((p >> 16) & 0xFFu) << bShift) | opaque;
        }
    }
    SDL_UnlockSurface(surface_);
    SDL_UnlockSurface(frame);
    return shown;
}

Vector2 WindowPicture::WindowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vector2 WindowPicture::ToLogical(float windowX, float windowY) const {
    // Events come in window coordinates, the surface may have more pixels (high-density screens).
    const Vector2 size = WindowSize();
    // A surface 2000 wide in a window 1000 wide gives 2, applied to both axes. Before the first
    // Fit the factor is 1 and the default letterbox returns the point unchanged.
    const float density = surface_ && size.x > 0.0f ? surface_->w / size.x : 1.0f;
    return box_.ToLogical({windowX * density, windowY * density});
}

}  // namespace engine
