#pragma once
// Placing things on screen across the playfield and the menus: boxes kept inside the view,
// the world size of a line of world text, and the playfield point under a menu element.

#include <optional>

#include "engine/core/vector.h"

namespace engine {
class RectTransform;
class TextMesh;
}  // namespace engine

namespace MX::Scripts::UI {

// The centre of a box `halfSize` wide, moved along one axis so that the box stays `margin`
// inside [low, high]; a box too wide for that is centred on the range.
float KeptInside(float center, float halfSize, float low, float high, float margin);

// Width and height of the text's line in world units (nothing without a font).
engine::Vector2 WorldSize(const engine::TextMesh& text);

// The point on z = 0 that the main camera shows under the element's centre, so that an effect
// of the playfield bursts on that element; nullopt outside a canvas or without a main camera.
std::optional<engine::Vector3> PlayfieldPointUnder(const engine::RectTransform& element);

}  // namespace MX::Scripts::UI
