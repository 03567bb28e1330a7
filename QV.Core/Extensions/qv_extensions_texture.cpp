/*
 * Cuts a rectangle out of a bitmap by clipping each axis to the source and then copying the rows
 * into a new tightly packed buffer. ClippedExtent settles the size, and CropTexture moves a
 * negative start to 0 to match it.
 */
#include "QV.Core/Extensions/qv_extensions_texture.h"

#include <algorithm>
#include <cstring>

namespace QV::Core::QVExtensions {
namespace {

// The extent along one axis after clipping to the source.
int ClippedExtent(int sourceExtent, int start, int extent) {
    // Source 10, start 8, extent 5: 13 passes the end, so 2 remain. Start 12 gives -2, which
    // CropTexture turns into nullopt.
    if (sourceExtent < extent + start) return sourceExtent - std::max(start, 0);
    return start < 0 ? extent + start : extent;
}

}  // namespace

std::optional<engine::Bitmap> CropTexture(const engine::Bitmap& source, int left, int top, int width, int height) {
    width = ClippedExtent(source.Width(), left, width);
    height = ClippedExtent(source.Height(), top, height);
    if (width <= 0 || height <= 0) return std::nullopt;
    const int firstColumn = std::max(left, 0);
    const int firstRow = std::max(top, 0);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (int row = 0; row < height; ++row) {
        // Four bytes per pixel: row 1 from column 2 of a source 10 wide starts at byte (10 + 2) *
        // 4 = 48.
        const std::size_t from = (static_cast<std::size_t>(row + firstRow) * source.Width() + firstColumn) * 4;
        std::memcpy(pixels.data() + static_cast<std::size_t>(row) * width * 4, source.Pixels().data() + from,
                    static_cast<std::size_t>(width) * 4);
    }
    return engine::Bitmap(width, height, std::move(pixels));
}

}  // namespace QV::Core::QVExtensions
