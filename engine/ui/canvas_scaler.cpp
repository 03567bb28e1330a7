/*
 * Turns a screen size into a canvas scale by comparing it with the reference resolution on each
 * axis and combining the two ratios.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // Zero sides would lead to division by zero or log2 of zero below.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenSize.x <= 0.0f || screenSize.y <= 0.0f) {
        return 1.0f;
    }
    const float byWidth = screenSize.x / referenceResolution.x;
    const float byHeight = screenSize.y / referenceResolution.y;
    // For ratios of 2 and 1, Expand gives 1 and Shrink gives 2.
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand: return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink: return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blended in log space, so that doubling one axis counts as much as halving the other.
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Ratios of 2 and 0.5 at match 0.5 give 2^(0.5 - 0.5) = 1, where a plain average would give
    // 1.25.
    return std::pow(2.0f, std::log2(byWidth) * (1.0f - match) + std::log2(byHeight) * match);
}

}  // namespace engine
