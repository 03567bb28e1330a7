/*
 * Shifts the three colour channels equally, so white (grayscale 1) becomes 0.9 in each and black
 * becomes 0.1.
 */
#include "game/scripts/Themes/theme_container.h"

namespace MX::Scripts::Themes {

engine::Color ThemeContainer::BackgroundInvertedColor() const {
    const engine::Color& b = BackgroundColor;
    const float grayscale = 0.299f * b.r + 0.587f * b.g + 0.114f * b.b;
    const float shift = grayscale > 0.5f ? -0.1f : 0.1f;
    return {b.r + shift, b.g + shift, b.b + shift, 1.0f};
}

}  // namespace MX::Scripts::Themes
