#pragma once
// An offscreen picture that a camera can be drawn into (the share picture), and the active
// render target, which reads of drawn pixels take from. The active target is held weakly: a
// texture that is gone is no target.

#include <memory>
#include <optional>

#include "engine/platform/bitmap.h"

namespace engine {

// The picture scaled to width x height, nearest pixel.
Bitmap ScaledTo(const Bitmap& picture, int width, int height);

class RenderTexture {
public:
    RenderTexture(int width, int height) : width_(width), height_(height) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    // What was last drawn into it; nullopt before anything was.
    const std::optional<Bitmap>& Pixels() const { return pixels_; }
    // A bitmap of another size than the texture's is refused (false).
    bool SetPixels(Bitmap pixels);
    // Hands what was last drawn over and holds nothing after (nullopt when nothing was drawn),
    // so a picture that is passed on does not stay in memory with the texture.
    std::optional<Bitmap> TakePixels();

    static std::shared_ptr<RenderTexture> Active() { return active_.lock(); }
    static void SetActive(const std::shared_ptr<RenderTexture>& texture) { active_ = texture; }

private:
    int width_;
    int height_;
    std::optional<Bitmap> pixels_;
    static inline std::weak_ptr<RenderTexture> active_;
};

}  // namespace engine
