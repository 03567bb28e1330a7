#pragma once
// Scales a canvas to the screen: a constant factor, or from a reference resolution so that a
// layout made for 1080x1920 fits any screen.

#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
// Expand keeps the whole reference area visible, Shrink fills the screen with it,
// MatchWidthOrHeight blends the two axes by matchWidthOrHeight (0 width, 1 height).
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;

    // The factor for a canvas over `screenSize` pixels.
    float ComputeScaleFactor(Vector2 screenSize) const;
};

}  // namespace engine
