/*
 * Computes eased progress from a single "in" curve per family. ApplyEase settles the end points
 * and Linear itself, gets the variant from the enumerator's position through PhaseOf, and lets
 * Shaped mirror or join the family's curve. Bounce is written the other way round, as an out curve
 * that InBounce mirrors back.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
// InOut halves the curve's height and so its dip. The larger factor makes up for that: both
// variants dip by about 0.1.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;

// In, Out and InOut variants of one "in" curve: Out mirrors it, InOut joins both halves.
enum class Phase { In, Out, InOut };

template <typename InCurve>
float Shaped(Phase phase, float t, InCurve in) {
    switch (phase) {
        case Phase::In: return in(t);
        case Phase::Out: return 1.0f - in(1.0f - t);
        case Phase::InOut: return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
    }
    return t;
}

float InSine(float t) { return 1.0f - std::cos(t * kPi * 0.5f); }
// The power alone would give about 0.001 at 0, so the start is pinned to 0.
float InExpo(float t) { return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f); }
float InCirc(float t) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t)); }
float InBack(float t, float overshoot) { return t * t * ((overshoot + 1.0f) * t - overshoot); }

float InElastic(float t, float period) {
    if (t <= 0.0f) return 0.0f;
    // A quarter period of shift puts the sine at -1 when t is 1, so the curve ends on 1.
    const float shift = period / 4.0f;
    return -std::exp2(10.0f * t - 10.0f) * std::sin((t - 1.0f - shift) * 2.0f * kPi / period);
}

// Four parabolas that meet at height 1, where the value touches its end. The second is centred on
// 1.5 / 2.75 with its low point at 0.75, and the later dips are shallower: 0.9375, then 0.984375.
float OutBounce(float t) {
    constexpr float kStrength = 7.5625f;
    constexpr float kSpan = 2.75f;
    if (t < 1.0f / kSpan) return kStrength * t * t;
    if (t < 2.0f / kSpan) {
        t -= 1.5f / kSpan;
        return kStrength * t * t + 0.75f;
    }
    if (t < 2.5f / kSpan) {
        t -= 2.25f / kSpan;
        return kStrength * t * t + 0.9375f;
    }
    t -= 2.625f / kSpan;
    return kStrength * t * t + 0.984375f;
}
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

float Power(Phase phase, float t, int exponent) {
    return Shaped(phase, t, [exponent](float x) { return std::pow(x, static_cast<float>(exponent)); });
}

// Each curve family in the enumeration's order: In, Out, InOut.
Phase PhaseOf(Ease ease) { return static_cast<Phase>((static_cast<int>(ease) - 1) % 3); }

}  // namespace

float ApplyEase(Ease ease, float t) {
    // Written as a negation so that NaN gives 0 too.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // Must return before PhaseOf, which would yield -1 for Linear.
    if (ease == Ease::Linear) return t;
    const Phase phase = PhaseOf(ease);
    switch (ease) {
        case Ease::InSine: case Ease::OutSine: case Ease::InOutSine: return Shaped(phase, t, InSine);
        case Ease::InQuad: case Ease::OutQuad: case Ease::InOutQuad: return Power(phase, t, 2);
        case Ease::InCubic: case Ease::OutCubic: case Ease::InOutCubic: return Power(phase, t, 3);
        case Ease::InQuart: case Ease::OutQuart: case Ease::InOutQuart: return Power(phase, t, 4);
        case Ease::InQuint: case Ease::OutQuint: case Ease::InOutQuint: return Power(phase, t, 5);
        case Ease::InExpo: case Ease::OutExpo: case Ease::InOutExpo: return Shaped(phase, t, InExpo);
        case Ease::InCirc: case Ease::OutCirc: case Ease::InOutCirc: return Shaped(phase, t, InCirc);
        case Ease::InBack: case Ease::OutBack:
            return Shaped(phase, t, [](float x) { return InBack(x, kBackOvershoot); });
        case Ease::InOutBack: return Shaped(phase, t, [](float x) { return InBack(x, kBackInOutOvershoot); });
        case Ease::InElastic: case Ease::OutElastic:
            return Shaped(phase, t, [](float x) { return InElastic(x, 0.3f); });
        // Each half runs the curve at double speed, so a period of 0.45 spans 0.225 of the tween.
        case Ease::InOutElastic: return Shaped(phase, t, [](float x) { return InElastic(x, 0.45f); });
        case Ease::InBounce: case Ease::OutBounce: case Ease::InOutBounce: return Shaped(phase, t, InBounce);
        case Ease::Linear: break;
    }
    return t;
}

}  // namespace engine
