/*
 * Pins down the numbers behind the colour utility: named colours, HSV conversion, the family table
 * and its lookups, the Range helper, seeded generation, and saturation and vector arithmetic on
 * the channels. Generation draws on state shared behind static calls, so the generator tests seed
 * it, directly or through the engine, before they draw. Those that compare results repeat the same
 * calls in the same order, since a different order would take different numbers from the sequence.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "QV.Utilities.ColorsUtility/colors.h"
#include "QV.Utilities.ColorsUtility/extensions.h"
#include "QV.Utilities.ColorsUtility/qv_color_utility.h"
#include "engine/core/color.h"
#include "engine/core/random.h"

namespace {

using namespace QV::Utilities::ColorsUtility;
using engine::Color;
using engine::Color32;
using engine::Vector3;
using Family = QVColorUtility::DefinedColor;

Color32 Bytes(Color color) { return Color32::FromColor(color); }

// Gives the address of the table's own entry, so it can be compared with what GetColorInfo
// returns. The scheme must be in the table, because the result of find is not checked; Random, for
// one, is not there.
const Family* FamilyOf(ColorScheme scheme) { return &QVColorUtility::ColorDictionary().find(scheme)->second; }

TEST(Colors, NamedValuesAreOpaqueAndBuiltFromTheirBytes) {
    const struct {
        Color color;
        Color32 bytes;
    } cases[] = {
        {Colors::AliceBlue, {240, 248, 255, 255}},     {Colors::BlueViolet, {138, 43, 226, 255}},
        {Colors::Brown, {165, 42, 42, 255}},           {Colors::LightGoldenodYellow, {250, 250, 210, 255}},
        {Colors::Lavenderblush, {255, 240, 245, 255}}, {Colors::Olivedrab, {107, 142, 35, 255}},
        {Colors::Gray, {128, 128, 128, 255}},          {Colors::YellowGreen, {154, 205, 50, 255}},
    };
    for (const auto& c : cases) EXPECT_EQ(Bytes(c.color), c.bytes);
    // An exact float comparison: the channel has to be the byte divided by 255, not a rounded
    // decimal.
    EXPECT_EQ(Colors::Brown.r, 165 / 255.0f);
}

TEST(QVColorUtilityHsv, ConvertsToTruncatedBytes) {
    // Channels are cut off, not rounded: value 50 gives 127.5 and becomes 127. Hue 0, taken as 1
    // degree, gives green 255 / 60 = 4.25 and becomes 4.
    const struct {
        int hue, saturation;
        float value;
        Color32 bytes;
    } cases[] = {
        {0, 100, 100, {255, 4, 0, 255}},   // hue 0 counts as 1 degree
        {360, 100, 100, {255, 0, 4, 255}}, // hue 360 counts as 359 degrees
        {240, 100, 50, {0, 0, 127, 255}},
        {120, 100, 100, {0, 255, 0, 255}},
        {0, 0, 100, {255, 255, 255, 255}},
        {200, 0, 100, {255, 255, 255, 255}},
        {480, 100, 100, {0, 255, 0, 255}},  // hues past 360 wrap round
        {120, 100, 140, {0, 255, 0, 255}},  // values past 100 saturate instead of wrapping the byte
    };
    for (const auto& c : cases) EXPECT_EQ(Bytes(QVColorUtility::HsvToColor(c.hue, c.saturation, c.value)), c.bytes) << c.hue;
}

TEST(QVColorUtilityFamilies, TableOrderRangesAndHueLookup) {
    std::vector<ColorScheme> order;
    // Comparing vectors fixes the table's iteration order as well as its contents.
    for (const auto& [scheme, family] : QVColorUtility::ColorDictionary()) order.push_back(scheme);
    EXPECT_EQ(order, (std::vector<ColorScheme>{ColorScheme::Monochrome, ColorScheme::Red, ColorScheme::Orange,
                                               ColorScheme::Yellow, ColorScheme::Green, ColorScheme::Blue,
                                               ColorScheme::Purple, ColorScheme::Pink}));
    // Monochrome has no hue range, so code that walks the table must test for one before reading
    // its bounds.
    EXPECT_FALSE(FamilyOf(ColorScheme::Monochrome)->HueRange.has_value());
    const Family* red = FamilyOf(ColorScheme::Red);
    EXPECT_EQ(red->HueRange->Lower, -26);
    EXPECT_EQ(red->SaturationRange.Lower, 20);
    EXPECT_EQ(red->SaturationRange.Upper, 100);
    EXPECT_EQ(red->BrightnessRange.Lower, 50);
    EXPECT_EQ(red->BrightnessRange.Upper, 100);

    // Red spans zero, from -26 to 18 with both ends included. Hues from 334 up count as hue - 360,
    // so 334 becomes -26 and is red while 333 stays pink. Other hues outside the circle are not
    // wrapped here: 400 and -30 belong to no family, though HsvToColor accepts 480.
    const struct {
        int hue;
        const Family* family;
    } cases[] = {
        {350, red}, {334, red}, {18, red}, {0, red}, {19, FamilyOf(ColorScheme::Orange)},
        {333, FamilyOf(ColorScheme::Pink)}, {200, FamilyOf(ColorScheme::Blue)}, {400, nullptr}, {-30, nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(QVColorUtility::GetColorInfo(c.hue), c.family) << c.hue;
}

TEST(QVColorUtilityFamilies, MinimumBrightnessFollowsTheLowerBoundsWithIntegerSlopes) {
    // The minimum is read along straight lines between a family's saturation and brightness
    // points. In the second case saturation 25 lies 5 past the point at 20, and -8 / 10 truncates
    // to 0, so the result stays 100; a fractional slope would give 96. In the third, -10 / 10 is
    // exactly -1, which gives 95.
    const struct {
        int hue, saturation, brightness;
    } cases[] = {
        {0, 10, 0},    // below the first point
        {0, 25, 100},  // 100 + 5 * ((92 - 100) / 10): the integer slope is 0
        {120, 35, 95}, // 100 + 5 * ((90 - 100) / 10)
        {120, 100, 40},
        {400, 50, 0},  // no family
    };
    for (const auto& c : cases) {
        // Zero is the answer both for a saturation below the first point and for a hue without a
        // family, so the caller cannot tell the two apart.
        EXPECT_EQ(QVColorUtility::GetMinimumBrightness(c.hue, c.saturation), c.brightness) << c.hue << "/" << c.saturation;
    }
}

TEST(QVColorUtilityRange, IndexesAndConversion) {
    Range range{3, 7};
    EXPECT_EQ(range[0], 3);
    EXPECT_EQ(range[1], 7);
    range[1] = 9;
    EXPECT_EQ(range.Upper, 9);
    EXPECT_THROW(range[2], std::out_of_range);
    // as_const selects the const overload, which has to check its index too, negative ones
    // included.
    EXPECT_THROW(std::as_const(range)[-1], std::out_of_range);

    // Fewer than two numbers give no range; from the third on they are ignored.
    EXPECT_FALSE(Range::ToRange({}).has_value());
    EXPECT_FALSE(Range::ToRange(std::array{4}).has_value());
    const auto pair = Range::ToRange(std::array{4, 5, 6});
    ASSERT_TRUE(pair.has_value());
    EXPECT_EQ(pair->Lower, 4);
    EXPECT_EQ(pair->Upper, 5);
}

TEST(QVColorUtilityGenerator, SameSeedSameColoursAndRequestsInOrder) {
    QVColorUtility::Seed(42);
    const auto first = QVColorUtility::GetColors(ColorScheme::Random, Luminosity::Random, 20);
    QVColorUtility::Seed(42);
    // Equal only because scheme, luminosity and count are the same as in the first call.
    EXPECT_EQ(QVColorUtility::GetColors(ColorScheme::Random, Luminosity::Random, 20), first);
    EXPECT_EQ(first.size(), 20u);
    EXPECT_TRUE(QVColorUtility::GetColors(ColorScheme::Red, Luminosity::Dark, -1).empty());

    QVColorUtility::Seed(7);
    const auto requested = QVColorUtility::GetColors({{ColorScheme::Red, Luminosity::Bright}, {ColorScheme::Blue, Luminosity::Dark}});
    QVColorUtility::Seed(7);
    // Red is drawn in a statement of its own so that it takes the first numbers after the seed and
    // blue the next ones, as in the list of requests.
    const Color red = QVColorUtility::GetColor(ColorScheme::Red, Luminosity::Bright);
    EXPECT_EQ(requested, (std::vector<Color>{red, QVColorUtility::GetColor(ColorScheme::Blue, Luminosity::Dark)}));
}

TEST(QVColorUtilityGenerator, FollowsTheEngineSeed) {
    engine::Random::InitState(5);
    const auto first = QVColorUtility::GetColors(ColorScheme::Random, Luminosity::Random, 8);
    QVColorUtility::Seed(1);
    // The engine seed is the same 5 as before and Seed(1) came in between, yet this call must take
    // over again: the latest seeding wins, from whichever side it comes.
    engine::Random::InitState(5);
    EXPECT_EQ(QVColorUtility::GetColors(ColorScheme::Random, Luminosity::Random, 8), first);
}

TEST(QVColorUtilityGenerator, ASeedGivenAfterAnEngineReseedIsKept) {
    engine::Random::InitState(1);
    QVColorUtility::Seed(42);
    const auto first = QVColorUtility::GetColors(ColorScheme::Random, Luminosity::Random, 8);
    // The engine seeds differ, 1 and then 2, so an engine reseed that still took hold after
    // Seed(42) would make the two series differ.
    engine::Random::InitState(2);
    QVColorUtility::Seed(42);
    EXPECT_EQ(QVColorUtility::GetColors(ColorScheme::Random, Luminosity::Random, 8), first);
}

TEST(QVColorUtilityGenerator, FamiliesAndLuminositiesShapeTheColours) {
    QVColorUtility::Seed(3);
    bool monochromeRandomIsColoured = false;
    for (int i = 0; i < 100; ++i) {
        const Color32 dark = Bytes(QVColorUtility::GetColor(ColorScheme::Monochrome, Luminosity::Dark));
        // Dark monochrome must be pure grey and no brighter than 51, a fifth of 255.
        EXPECT_TRUE(dark.r == dark.g && dark.g == dark.b && dark.r <= 51) << int(dark.r);
        const Color32 random = Bytes(QVColorUtility::GetColor(ColorScheme::Monochrome, Luminosity::Random));
        // Collected over all the rounds, since a single draw may happen to be grey.
        monochromeRandomIsColoured |= random.r != random.g || random.g != random.b;
        const Color32 red = Bytes(QVColorUtility::GetColor(ColorScheme::Red, Luminosity::Bright));
        // Ties between channels are allowed; red above 0 rules out black, which would pass the
        // other two comparisons.
        EXPECT_TRUE(red.r >= red.g && red.r >= red.b && red.r > 0);
    }
    EXPECT_TRUE(monochromeRandomIsColoured);
}

TEST(QVColorUtilitySaturation, MovesBetweenGreyAndFullKeepingValueAndAlpha) {
    const Color grey{0.3f, 0.3f, 0.3f, 0.5f};
    // Equal channels give no direction to saturate towards, so grey comes back unchanged even at
    // 1.
    EXPECT_EQ(QVColorUtility::WithSaturation(grey, 1.0f), grey);

    const Color orange{0.8f, 0.4f, 0.2f, 0.5f};
    const float value = QVColorUtility::GetValue(orange);
    const Color none = QVColorUtility::WithSaturation(orange, 0.0f);
    // The value is the length of the RGB vector, here sqrt(0.84) = 0.917. Three equal channels of
    // that length are each 0.917 / sqrt(3) = 0.529.
    EXPECT_NEAR(none.r, value / std::sqrt(3.0f), 1e-6);
    EXPECT_NEAR(none.r, none.b, 1e-6);
    const Color full = Extensions::WithSaturation(orange, 1.0f);
    EXPECT_NEAR(full.b, 0.0f, 1e-6);
    // Only the smallest channel drops to 0; red and green keep their ratio of 0.8 to 0.4.
    // Subtracting the smallest from each would give 3 instead.
    EXPECT_NEAR(full.r / full.g, 2.0f, 1e-5);

    const auto series = QVColorUtility::GetSituratedColors(orange);
    // Both ends are included: the first colour is saturation 0 and the last is saturation 1.
    ASSERT_EQ(series.size(), 11u);
    EXPECT_EQ(series.front(), none);
    EXPECT_EQ(series.back(), full);
    for (const Color& step : series) {
        EXPECT_NEAR(QVColorUtility::GetValue(step), value, 1e-5);
        EXPECT_EQ(step.a, 0.5f);
    }
    // Blue is the smallest channel of this orange, so it has to fall at each step.
    for (std::size_t i = 1; i < series.size(); ++i) EXPECT_LT(series[i].b, series[i - 1].b);
}

TEST(ColorExtensions, VectorViewOfTheChannels) {
    const Color color{0.6f, 0.8f, 0.0f, 0.25f};
    EXPECT_EQ(Extensions::GetRGB(color), Vector3(0.6f, 0.8f, 0.0f));
    EXPECT_FLOAT_EQ(Extensions::GetValue(color), 1.0f);
    // Black has length 0 and so no direction; the result is the zero vector, not a division by
    // zero.
    EXPECT_EQ(Extensions::GetHue(Color::Black()), Vector3());
    EXPECT_NEAR(QVColorUtility::GetHue(Color(0, 0, 2, 1)).z, 1.0f, 1e-6);
    EXPECT_EQ(QVColorUtility::WithRGB(color, {1, 0, 0}), Color(1, 0, 0, 0.25f));
    EXPECT_FLOAT_EQ(Extensions::Dot({1, 2, 3}, {4, 5, 6}), 32.0f);
    EXPECT_FLOAT_EQ(Extensions::Min({3, -1, 2}), -1.0f);
}

}  // namespace
