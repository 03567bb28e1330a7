/*
 * Scales bitmaps by nearest pixel and moves them in and out of a RenderTexture, which accepts only
 * bitmaps of its own fixed size.
 */
#include "engine/render/render_texture.h"

#include <algorithm>
#include <utility>

#include "engine/core/process_state.h"

namespace engine {
namespace {

const ProcessState kActiveState{[] { RenderTexture::SetActive(nullptr); }};

}  // namespace

Bitmap ScaledTo(const Bitmap& picture, int width, int height) {
    if (picture.Width() == width && picture.Height() == height) return picture;
    if (picture.Empty() || width <= 0 || height <= 0) return Bitmap();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    const auto& source = picture.Pixels();
    for (int y = 0; y < height; ++y) {
        // As y stays below height, sy stays inside the source: going from 1920 rows to 480, row
        // 479 reads row 1916. The product is taken in long long so that it does not overflow an
        // int.
        const int sy = static_cast<int>(static_cast<long long>(y) * picture.Height() / height);
        for (int x = 0; x < width; ++x) {
            const int sx = static_cast<int>(static_cast<long long>(x) * picture.Width() / width);
            const std::size_t from = (static_cast<std::size_t>(sy) * picture.Width() + sx) * 4;
            std::copy_n(source.begin() + static_cast<std::ptrdiff_t>(from), 4,
                        pixels.begin() + static_cast<std::ptrdiff_t>((static_cast<std::size_t>(y) * width + x) * 4));
        }
    }
    return Bitmap(width, height, std::move(pixels));
}

bool RenderTexture::SetPixels(Bitmap pixels) {
    // A refused bitmap leaves the earlier picture in place.
    if (pixels.Width() != width_ || pixels.Height() != height_) return false;
    pixels_ = std::move(pixels);
    return true;
}

// A plain move would leave the optional holding a moved-from bitmap; the exchange makes it
// nullopt.
std::optional<Bitmap> RenderTexture::TakePixels() { return std::exchange(pixels_, std::nullopt); }

}  // namespace engine
