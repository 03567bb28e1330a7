#include "engine/core/color.h"

#include <algorithm>

namespace engine {
namespace {

std::uint8_t ToByte(float channel) {
    if (!(channel > 0.0f)) return 0;  // NaN too: a cast of NaN would be undefined
    return static_cast<std::uint8_t>(std::min(channel, 1.0f) * 255.0f);
}

}  // namespace

Color Color::Lerp(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color32 Color32::FromColor(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

}  // namespace engine
