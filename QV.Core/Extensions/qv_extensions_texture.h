#pragma once
// QVExtensions texture helper.

#include <optional>

#include "engine/platform/bitmap.h"

namespace QV::Core::QVExtensions {

// The part of `source` from column `left` and row `top` (rows in the bitmap's order), at most
// width x height and clipped to the source; a negative left or top shortens the part by as
// much and starts at the edge. nullopt when nothing is left.
std::optional<engine::Bitmap> CropTexture(const engine::Bitmap& source, int left, int top, int width, int height);

}  // namespace QV::Core::QVExtensions
