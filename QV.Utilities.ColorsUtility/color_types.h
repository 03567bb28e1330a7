#pragma once
// The value types of the random colour generator: hue family, luminosity, request, bound point
// and integer range.

#include <optional>
#include <span>

namespace QV::Utilities::ColorsUtility {

enum class ColorScheme { Random = 0, Monochrome = 1, Red = 2, Orange = 3, Yellow = 4, Green = 5, Blue = 6, Purple = 7, Pink = 8 };

enum class Luminosity { Random = 0, Dark = 1, Light = 2, Bright = 3 };

// A request for one colour; Options{} asks for any scheme at any luminosity.
struct Options {
    QV::Utilities::ColorsUtility::ColorScheme ColorScheme = QV::Utilities::ColorsUtility::ColorScheme::Random;
    QV::Utilities::ColorsUtility::Luminosity Luminosity = QV::Utilities::ColorsUtility::Luminosity::Random;
};

// A lower-bound point: saturation X and brightness Y, in percent.
struct Point {
    int X = 0;
    int Y = 0;
};

struct Range {
    int Lower = 0;
    int Upper = 0;

    // 0 is Lower, 1 is Upper; any other index raises std::out_of_range.
    int& operator[](int index);
    int operator[](int index) const;
    // The first two integers as a range; no range for fewer than two.
    static std::optional<Range> ToRange(std::span<const int> pair);
};

}  // namespace QV::Utilities::ColorsUtility
