#include "engine/platform/window_picture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

WindowPicture::WindowPicture(SDL_Window* window, int logicalWidth, int logicalHeight)
    : window_(window), logicalWidth_(logicalWidth), logicalHeight_(logicalHeight) {}

void WindowPicture::Fit() {
    surface_ = SDL_GetWindowSurface(window_);
    if (!surface_) return;
    scale_ = std::min(static_cast<float>(surface_->w) / logicalWidth_, static_cast<float>(surface_->h) / logicalHeight_);
    const int width = std::max(1, static_cast<int>(std::lround(logicalWidth_ * scale_)));
    const int height = std::max(1, static_cast<int>(std::lround(logicalHeight_ * scale_)));
    placed_ = {(surface_->w - width) / 2, (surface_->h - height) / 2, width, height};
    SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
}

void WindowPicture::Show(SDL_Surface* frame, const std::vector<SDL_Rect>& areas) {
    const bool whole = stale_ || !surface_;
    if (whole) Fit();
    stale_ = false;
    if (!surface_ || surface_->format->BytesPerPixel != 4) return;
    shown_.clear();
    SDL_Rect part{};
    if (whole) {
        Scale(frame, {0, 0, logicalWidth_, logicalHeight_}, part);
        SDL_UpdateWindowSurface(window_);
        return;
    }
    for (const SDL_Rect& area : areas) {
        Scale(frame, area, part);
        if (part.w > 0 && part.h > 0) shown_.push_back(part);
    }
    if (!shown_.empty()) SDL_UpdateWindowSurfaceRects(window_, shown_.data(), static_cast<int>(shown_.size()));
}

void WindowPicture::Scale(SDL_Surface* frame, const SDL_Rect& area, SDL_Rect& shown) {
    // The window pixels whose centres fall in the area, each taking the logical pixel under it.
    const int x0 = placed_.x + static_cast<int>(std::ceil(area.x * scale_ - 0.5f));
    const int x1 = placed_.x + static_cast<int>(std::ceil((area.x + area.w) * scale_ - 0.5f));
    const int y0 = placed_.y + static_cast<int>(std::ceil(area.y * scale_ - 0.5f));
    const int y1 = placed_.y + static_cast<int>(std::ceil((area.y + area.h) * scale_ - 0.5f));
    shown = {std::max(x0, placed_.x), std::max(y0, placed_.y), 0, 0};
    shown.w = std::min(x1, placed_.x + placed_.w) - shown.x;
    shown.h = std::min(y1, placed_.y + placed_.h) - shown.y;
    if (shown.w <= 0 || shown.h <= 0) return;
    auto source = [this](int windowPixel, int placedAt, int size) {
        return std::clamp(static_cast<int>((windowPixel - placedAt + 0.5f) / scale_), 0, size - 1);
    };
    columns_.resize(static_cast<std::size_t>(shown.w));
    for (int x = 0; x < shown.w; ++x) columns_[x] = source(shown.x + x, placed_.x, logicalWidth_);
    const SDL_PixelFormat& format = *surface_->format;
    SDL_LockSurface(frame);
    SDL_LockSurface(surface_);
    for (int y = 0; y < shown.h; ++y) {
        const int row = source(shown.y + y, placed_.y, logicalHeight_);
        const auto* from = static_cast<const std::uint8_t*>(frame->pixels) + static_cast<std::size_t>(row) * frame->pitch;
        auto* to = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface_->pixels) +
                                                    static_cast<std::size_t>(shown.y + y) * surface_->pitch) +
                   shown.x;
        // The frame is RGBA bytes; the window takes its own 32-bit layout, opaque.
        for (int x = 0; x < shown.w; ++x) {
            const std::uint8_t* p = from + static_cast<std::size_t>(columns_[x]) * 4;
            to[x] = (std::uint32_t{p[0]} << format.Rshift) | (std::uint32_t{p[1]} << format.Gshift) |
                    (std::uint32_t{p[2]} << format.Bshift) | format.Amask;
        }
    }
    SDL_UnlockSurface(surface_);
    SDL_UnlockSurface(frame);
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
    const float density = surface_ && size.x > 0.0f ? surface_->w / size.x : 1.0f;
    return {(windowX * density - placed_.x) / scale_, (windowY * density - placed_.y) / scale_};
}

}  // namespace engine
