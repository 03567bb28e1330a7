/*
 * Draws random colours in three dependent steps: a hue from the scheme, a saturation from the
 * family that holds that hue, and a brightness from the floor that hue and saturation give.
 * HsvToColor then turns the three numbers into a colour. Every draw goes through RandomWithin,
 * which shares one generator and reseeds it when the engine's random source has been seeded again.
 * Saturation changes use no random numbers: they turn the RGB vector between grey and its purest
 * form.
 */
#include "QV.Utilities.ColorsUtility/qv_color_utility.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <mutex>
#include <random>

#include "QV.Utilities.ColorsUtility/extensions.h"
#include "engine/core/random.h"

namespace QV::Utilities::ColorsUtility {
namespace {

using Family = QVColorUtility::DefinedColor;

// Equal within a relative 1e-6 (or a few of the smallest floats near 0).
bool Approximately(float a, float b) {
    // The second term keeps the tolerance above zero when both values are 0; the strict comparison
    // below would otherwise call 0 and 0 different. Against 0 the relative part shrinks with the
    // other value, so 1e-7 does not count as 0.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

// Spherical interpolation of direction, linear of length; t in [0, 1]. The colour vectors it sees
// never point apart, so nearly parallel or opposite vectors simply interpolate linearly.
engine::Vector3 Slerp(engine::Vector3 from, engine::Vector3 to, float t) {
    const float fromLength = from.Magnitude();
    const float toLength = to.Magnitude();
    // A vector this short has no usable direction, and dividing by its length could give
    // infinities or NaN.
    if (fromLength < 1e-6f || toLength < 1e-6f) return engine::Vector3::Lerp(from, to, t);
    // Rounding can push the dot product of two unit vectors just past 1, where acos returns NaN.
    const float angle = std::acos(std::clamp(engine::Vector3::Dot(from / fromLength, to / toLength), -1.0f, 1.0f));
    const float sine = std::sin(angle);
    if (sine < 1e-5f) return engine::Vector3::Lerp(from, to, t);
    const engine::Vector3 direction =
        (from / fromLength * std::sin((1.0f - t) * angle) + to / toLength * std::sin(t * angle)) / sine;
    // The direction has length 1, so the length is set here alone: from 1 to 3 at t = 0.25 it is
    // 1.5.
    return direction * (fromLength + (toLength - fromLength) * t);
}

struct State {
    std::mutex lock;
    std::mt19937 generator{static_cast<std::uint32_t>(engine::Random::DrawSeed())};
    std::uint64_t seededAt = engine::Random::Reseeds();
    QV::Core::QVOrderedMap<ColorScheme, Family> dictionary;

    State();
    void DefineColor(ColorScheme scheme, std::span<const int> hueRange, std::initializer_list<std::array<int, 2>> lowerBounds);
};

State::State() {
    DefineColor(ColorScheme::Monochrome, {}, {{0, 0}, {100, 0}});
    // Red spans the wrap at 0 degrees, so its lower end is negative: -26 stands for 334. PickHue
    // and GetColorInfo convert between the two forms.
    DefineColor(ColorScheme::Red, std::array{-26, 18},
                {{20, 100}, {30, 92}, {40, 89}, {50, 85}, {60, 78}, {70, 70}, {80, 60}, {90, 55}, {100, 50}});
    DefineColor(ColorScheme::Orange, std::array{19, 46}, {{20, 100}, {30, 93}, {40, 88}, {50, 86}, {60, 85}, {70, 70}, {100, 70}});
    DefineColor(ColorScheme::Yellow, std::array{47, 62},
                {{25, 100}, {40, 94}, {50, 89}, {60, 86}, {70, 84}, {80, 82}, {90, 80}, {100, 75}});
    DefineColor(ColorScheme::Green, std::array{63, 178},
                {{30, 100}, {40, 90}, {50, 85}, {60, 81}, {70, 74}, {80, 64}, {90, 50}, {100, 40}});
    DefineColor(ColorScheme::Blue, std::array{179, 257},
                {{20, 100}, {30, 86}, {40, 80}, {50, 74}, {60, 60}, {70, 52}, {80, 44}, {90, 39}, {100, 35}});
    DefineColor(ColorScheme::Purple, std::array{258, 282},
                {{20, 100}, {30, 87}, {40, 79}, {50, 70}, {60, 65}, {70, 59}, {80, 52}, {90, 45}, {100, 42}});
    DefineColor(ColorScheme::Pink, std::array{283, 334}, {{20, 100}, {30, 90}, {40, 86}, {60, 84}, {80, 80}, {90, 75}, {100, 73}});
}

// Needs at least one point, with saturation strictly rising and brightness never rising. The
// ranges are read from the first and last points alone, so Red gets saturation 20..100 and
// brightness 50..100, and GetMinimumBrightness divides by the gap between neighbouring
// saturations.
void State::DefineColor(ColorScheme scheme, std::span<const int> hueRange,
                        std::initializer_list<std::array<int, 2>> lowerBounds) {
    Family family;
    for (const auto& [saturation, brightness] : lowerBounds) family.LowerBounds.push_back({saturation, brightness});
    family.SaturationRange = {family.LowerBounds.front().X, family.LowerBounds.back().X};
    family.BrightnessRange = {family.LowerBounds.back().Y, family.LowerBounds.front().Y};
    family.HueRange = Range::ToRange(hueRange);
    dictionary[scheme] = std::move(family);
}

// Built on the first call, which also draws the first seed; the language runs this construction
// once even when several threads arrive together.
State& Shared() {
    static State state;
    return state;
}

// Uniform in [lower, upper], both ends included.
int RandomWithin(int lower, int upper) {
    // The lock covers both the reseed check and the draw, since both change the shared state. The
    // distribution requires lower <= upper, which callers must ensure.
    State& state = Shared();
    const std::lock_guard guard(state.lock);
    if (state.seededAt != engine::Random::Reseeds()) {
        // The engine's source was seeded again: follow it, so that one seed replays every colour.
        state.seededAt = engine::Random::Reseeds();
        state.generator.seed(static_cast<std::uint32_t>(engine::Random::DrawSeed()));
    }
    return std::uniform_int_distribution<int>(lower, upper)(state.generator);
}

// A scheme without a table entry or a hue range draws from the whole circle. Negative draws from
// Red are moved up by a turn, so -10 becomes 350.
int PickHue(ColorScheme scheme) {
    const auto& dictionary = Shared().dictionary;
    const auto family = dictionary.find(scheme);
    const Range range = family != dictionary.end() && family->second.HueRange ? *family->second.HueRange : Range{0, 360};
    const int hue = RandomWithin(range.Lower, range.Upper);
    return hue < 0 ? hue + 360 : hue;
}

// The limits come from the family of the drawn hue, not from the scheme. For a Blue hue, Light
// draws 20..55, Bright 55..100 and Dark 90..100. Random luminosity is tested first and takes
// 0..100 whatever the scheme.
int PickSaturation(int hue, Luminosity luminosity, ColorScheme scheme) {
    if (luminosity == Luminosity::Random) return RandomWithin(0, 100);
    if (scheme == ColorScheme::Monochrome) return 0;
    const Family* family = QVColorUtility::GetColorInfo(hue);
    const Range range = family != nullptr ? family->SaturationRange : Range{0, 100};
    switch (luminosity) {
        case Luminosity::Light: return RandomWithin(range.Lower, 55);
        case Luminosity::Bright: return RandomWithin(55, range.Upper);
        case Luminosity::Dark: return RandomWithin(range.Upper - 10, range.Upper);
        case Luminosity::Random: break;
    }
    return RandomWithin(0, 100);
}

// With a floor of 39, Dark draws 39..59, Light 69..100 and Bright 39..100. Random ignores the
// floor.
int PickBrightness(int hue, int saturation, Luminosity luminosity) {
    const int floor = QVColorUtility::GetMinimumBrightness(hue, saturation);
    switch (luminosity) {
        case Luminosity::Dark: return RandomWithin(floor, floor + 20);
        case Luminosity::Light: return RandomWithin((floor + 100) / 2, 100);
        case Luminosity::Bright: return RandomWithin(floor, 100);
        case Luminosity::Random: break;
    }
    return RandomWithin(0, 100);
}

// Clamping comes before the cast because converting a double outside the byte's range is
// undefined. A channel of 0.5 gives 127.
std::uint8_t ToByte(double channel) { return static_cast<std::uint8_t>(std::clamp(std::floor(channel * 255.0), 0.0, 255.0)); }

}  // namespace

const QV::Core::QVOrderedMap<ColorScheme, QVColorUtility::DefinedColor>& QVColorUtility::ColorDictionary() {
    return Shared().dictionary;
}

engine::Vector3 QVColorUtility::GetHue(engine::Color color) { return Extensions::GetHue(color); }

float QVColorUtility::GetValue(engine::Color color) { return Extensions::GetValue(color); }

engine::Color QVColorUtility::WithRGB(engine::Color color, engine::Vector3 rgb) { return Extensions::WithRGB(color, rgb); }

engine::Color QVColorUtility::WithSaturation(engine::Color color, float saturation) {
    // Greys leave early: all their channels equal the smallest, so the loop below would clear them
    // all and leave no direction to turn towards.
    if (Approximately(color.r, color.g) && Approximately(color.g, color.b)) return color;
    const float value = GetValue(color);
    const engine::Vector3 grey = engine::Vector3::One().Normalized() * value;
    if (Approximately(saturation, 0.0f)) return WithRGB(color, grey);
    engine::Vector3 full = Extensions::GetRGB(color);
    const float smallest = Extensions::Min(full);
    // Removing the smallest channel gives the purest form of the hue: (0.9, 0.3, 0.3) becomes
    // (0.9, 0, 0). The approximate test also clears a second channel that ties but for rounding.
    for (float* channel : {&full.x, &full.y, &full.z}) {
        if (Approximately(*channel, smallest)) *channel = 0.0f;
    }
    // Both ends have length `value`, so the interpolation changes the direction and keeps the
    // length.
    return WithRGB(color, Slerp(grey, full.Normalized() * value, std::clamp(saturation, 0.0f, 1.0f)));
}

// The order is fixed by the data, as each pick needs the earlier results. It also decides which
// random number serves which purpose, so changing it changes the colours a seed produces.
engine::Color QVColorUtility::GetColor(ColorScheme scheme, Luminosity luminosity) {
    const int hue = PickHue(scheme);
    const int saturation = PickSaturation(hue, luminosity, scheme);
    return HsvToColor(hue, saturation, static_cast<float>(PickBrightness(hue, saturation, luminosity)));
}

std::vector<engine::Color> QVColorUtility::GetColors(ColorScheme scheme, Luminosity luminosity, int count) {
    std::vector<engine::Color> colors;
    for (int i = 0; i < count; ++i) colors.push_back(GetColor(scheme, luminosity));
    return colors;
}

std::vector<engine::Color> QVColorUtility::GetColors(const std::vector<Options>& options) {
    std::vector<engine::Color> colors;
    for (const Options& request : options) colors.push_back(GetColor(request.ColorScheme, request.Luminosity));
    return colors;
}

void QVColorUtility::Seed(std::uint32_t seed) {
    State& state = Shared();
    // Generator and reseed count change under one lock, so a draw on another thread cannot fall
    // between them.
    const std::lock_guard guard(state.lock);
    state.generator.seed(seed);
    // The latest seeding wins: an engine reseed before this one must not replace it at the next draw.
    state.seededAt = engine::Random::Reseeds();
}

void QVColorUtility::Seed() { Seed(static_cast<std::uint32_t>(engine::Random::DrawSeed())); }

engine::Color QVColorUtility::HsvToColor(int hue, int saturation, float value) {
    float h = static_cast<float>(hue);
    if (Approximately(h, 0.0f)) h = 1.0f;
    h = Approximately(h, 360.0f) ? 359.0f / 360.0f : h / 360.0f;
    // Floor rather than a cast keeps f from going negative for hues below 0: -30 gives -0.5, so i
    // is -1, f is 0.5 and the sextant is 5.
    const double i = std::floor(static_cast<double>(h) * 6.0);
    const auto f = static_cast<float>(h * 6.0f - i);
    const double s = saturation / 100.0;
    const double v = value / 100.0;
    // Within a sextant p is the lowest channel, q falls from v and t rises towards it. Hue 90 at
    // full saturation and value has i = 1 and f = 0.5, so the row {q, v, p} is (0.5, 1, 0), or
    // bytes 127, 255, 0.
    const double p = v * (1 - s);
    const double q = v * (1 - f * s);
    const double t = v * (1 - (1 - f) * s);
    // Hues outside 0..360 wrap round the sextants.
    const int sextant = ((static_cast<int>(i) % 6) + 6) % 6;
    const std::array<std::array<double, 3>, 6> channels = {{{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}}};
    const auto& [r, g, b] = channels[static_cast<std::size_t>(sextant)];
    return engine::Color32(ToByte(r), ToByte(g), ToByte(b), 255).ToColor();
}

const QVColorUtility::DefinedColor* QVColorUtility::GetColorInfo(int hue) {
    // Moves the top of the circle into Red's negative range: 350 becomes -10. Hue 334, also the
    // end of Pink, becomes -26 and so finds Red.
    if (hue >= 334 && hue <= 360) hue -= 360;
    for (const auto& [scheme, family] : Shared().dictionary) {
        // Monochrome has no hue range and is never returned. The pointer leads into the shared
        // table, so callers must not free it.
        if (family.HueRange && family.HueRange->Lower <= hue && hue <= family.HueRange->Upper) return &family;
    }
    return nullptr;
}

int QVColorUtility::GetMinimumBrightness(int hue, int saturation) {
    const DefinedColor* family = GetColorInfo(hue);
    if (family == nullptr) return 0;
    const std::vector<Point>& bounds = family->LowerBounds;
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
        const Point low = bounds[i];
        const Point high = bounds[i + 1];
        if (low.X <= saturation && saturation <= high.X) {
            // Integer division: for Red at saturation 75 the slope is (60 - 70) / (80 - 70) = -1
            // and the floor 70 - 5 = 65. A drop smaller than the saturation gap gives slope 0,
            // which holds the left point's brightness.
            const int slope = (high.Y - low.Y) / (high.X - low.X);
            return low.Y + (saturation - low.X) * slope;
        }
    }
    return 0;
}

std::vector<engine::Color> QVColorUtility::GetSituratedColors(engine::Color color) {
    constexpr int kSteps = 11;
    std::vector<engine::Color> colors;
    // Dividing by one less than the count makes the last step exactly 1. A grey input yields
    // eleven equal colours.
    for (int i = 0; i < kSteps; ++i) colors.push_back(WithSaturation(color, static_cast<float>(i) / (kSteps - 1)));
    return colors;
}

}  // namespace QV::Utilities::ColorsUtility
