#pragma once
// Random attractive colours by hue family and luminosity (a hue inside the family's range, then a
// saturation and a brightness above the family's lower-bound curve), HSV conversion and
// saturation changes. The generator is shared and guarded by one lock; the family table is
// built once and only read afterwards.

#include <cstdint>
#include <optional>
#include <vector>

#include "QV.Core/Utils/qv_ordered_map.h"
#include "QV.Utilities.ColorsUtility/color_types.h"
#include "engine/core/color.h"
#include "engine/core/vector.h"

namespace QV::Utilities::ColorsUtility {

class QVColorUtility {
public:
    // One hue family. Ranges and points are in degrees and percent.
    struct DefinedColor {
        std::optional<Range> HueRange;  // none for Monochrome
        std::vector<Point> LowerBounds;
        Range SaturationRange;
        Range BrightnessRange;
    };

    // The families in table order: Monochrome, Red, Orange, Yellow, Green, Blue, Purple, Pink.
    static const QV::Core::QVOrderedMap<ColorScheme, DefinedColor>& ColorDictionary();

    static engine::Vector3 GetHue(engine::Color color);
    static float GetValue(engine::Color color);
    static engine::Color WithRGB(engine::Color color, engine::Vector3 rgb);
    // Moves (r, g, b) from grey of the same value (0) to the colour's fully saturated direction (1);
    // greys come back unchanged; alpha kept.
    static engine::Color WithSaturation(engine::Color color, float saturation);

    static engine::Color GetColor(ColorScheme scheme, Luminosity luminosity);
    // `count` colours of GetColor(scheme, luminosity); none for a count of 0 or less.
    static std::vector<engine::Color> GetColors(ColorScheme scheme, Luminosity luminosity, int count);
    // One colour per request, in order.
    static std::vector<engine::Color> GetColors(const std::vector<Options>& options);
    // Same seed, same colours.
    static void Seed(std::uint32_t seed);
    static void Seed();  // from the engine's random source

    // Hue in degrees (0 counts as 1, 360 as 359; others wrap), saturation and value in percent;
    // the channels are truncated to bytes, clamped to 0..255, with alpha 1.
    static engine::Color HsvToColor(int hue, int saturation, float value);
    // The first family whose hue range holds the hue (334 to 360 count as negative); null if none.
    static const DefinedColor* GetColorInfo(int hue);
    // The brightness floor at `saturation` on the hue family's lower-bound curve; 0 off the curve.
    static int GetMinimumBrightness(int hue, int saturation);
    // The colour at rising saturation, from grey (0) to full (1) in steps of 0.1.
    static std::vector<engine::Color> GetSituratedColors(engine::Color color);
};

}  // namespace QV::Utilities::ColorsUtility
