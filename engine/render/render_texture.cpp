#include "engine/render/render_texture.h"

namespace engine {

bool RenderTexture::SetPixels(Bitmap pixels) {
    if (pixels.Width() != width_ || pixels.Height() != height_) return false;
    pixels_ = std::move(pixels);
    return true;
}

}  // namespace engine
