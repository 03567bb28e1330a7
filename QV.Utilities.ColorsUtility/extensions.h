#pragma once
// Colour operations that treat a colour's red, green and blue as a 3-component vector.

#include "engine/core/color.h"
#include "engine/core/vector.h"

namespace QV::Utilities::ColorsUtility::Extensions {

engine::Vector3 GetRGB(engine::Color color);
// The (r, g, b) direction as a unit vector; the zero vector for black.
engine::Vector3 GetHue(engine::Color color);
// The length of (r, g, b).
float GetValue(engine::Color color);
// The colour with r, g, b replaced by the vector's components; alpha kept.
engine::Color WithRGB(engine::Color color, engine::Vector3 rgb);
// QVColorUtility::WithSaturation.
engine::Color WithSaturation(engine::Color color, float saturation);
float Dot(engine::Vector3 a, engine::Vector3 b);
// The smallest component.
float Min(engine::Vector3 v);

}  // namespace QV::Utilities::ColorsUtility::Extensions
