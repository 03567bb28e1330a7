/*
 * Splits a colour into a direction (GetHue) and a length (GetValue) of its red, green and blue;
 * alpha takes no part and WithRGB carries it over. WithSaturation hands the work to
 * QVColorUtility, whose own hue, value and RGB methods call back here.
 */
#include "QV.Utilities.ColorsUtility/extensions.h"

#include <algorithm>

#include "QV.Utilities.ColorsUtility/qv_color_utility.h"

namespace QV::Utilities::ColorsUtility::Extensions {

engine::Vector3 GetRGB(engine::Color color) { return {color.r, color.g, color.b}; }

engine::Vector3 GetHue(engine::Color color) { return GetRGB(color).Normalized(); }

float GetValue(engine::Color color) { return GetRGB(color).Magnitude(); }

engine::Color WithRGB(engine::Color color, engine::Vector3 rgb) { return {rgb.x, rgb.y, rgb.z, color.a}; }

engine::Color WithSaturation(engine::Color color, float saturation) {
    return QVColorUtility::WithSaturation(color, saturation);
}

float Dot(engine::Vector3 a, engine::Vector3 b) { return engine::Vector3::Dot(a, b); }

float Min(engine::Vector3 v) { return std::min({v.x, v.y, v.z}); }

}  // namespace QV::Utilities::ColorsUtility::Extensions
