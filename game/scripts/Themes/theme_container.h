#pragma once
// The current theme's three colours, each white until set.

#include "engine/core/color.h"

namespace MX::Scripts::Themes {

struct ThemeContainer {
    engine::Color EnemyColor = engine::Color::White();
    engine::Color PlayerColor = engine::Color::White();
    engine::Color BackgroundColor = engine::Color::White();

    // A shade of the background for contrast: red, green and blue 0.1 darker when the
    // background's grayscale (0.299 r + 0.587 g + 0.114 b) is above 0.5, else 0.1 lighter;
    // alpha 1, no clamping.
    engine::Color BackgroundInvertedColor() const;
};

}  // namespace MX::Scripts::Themes
