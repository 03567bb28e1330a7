/*
 * Holds colour and alpha keys in two separate lists sorted by time, which Evaluate searches
 * independently and joins into one colour.
 */
#include "engine/render/gradient.h"

#include <algorithm>
#include <tuple>

namespace engine {
namespace {

template <typename Key>
void SortByTime(std::vector<Key>& keys) {
    // Stable, so keys with equal times keep the order they were given in, which decides the
    // colours on each side of a hard step.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The two keys around `time` and how far between them it lies.
template <typename Key>
std::tuple<const Key&, const Key&, float> Around(const std::vector<Key>& keys, float time) {
    // The list must not be empty here; Evaluate checks that first.
    if (time <= keys.front().time) return {keys.front(), keys.front(), 0.0f};
    if (time >= keys.back().time) return {keys.back(), keys.back(), 0.0f};
    // Time now lies strictly inside the end keys, so a later key and one before it both exist.
    // With keys at 0.2 and 0.6, time 0.3 gives a weight of 0.1 / 0.4 = 0.25.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
    const Key& a = *(next - 1);
    const float span = next->time - a.time;
    return {a, *next, span > 0.0f ? (time - a.time) / span : 1.0f};
}

}  // namespace

Gradient::Gradient()
    : colorKeys_{{Color::White(), 0.0f}, {Color::White(), 1.0f}}, alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
    SortByTime(colorKeys_);
    SortByTime(alphaKeys_);
}

Color Gradient::Evaluate(float time) const {
    Color result = Color::White();
    if (!colorKeys_.empty()) {
        const auto [a, b, t] = Around(colorKeys_, time);
        result = Color::Lerp(a.color, b.color, t);
    }
    result.a = 1.0f;
    if (!alphaKeys_.empty()) {
        const auto [a, b, t] = Around(alphaKeys_, time);
        result.a = a.alpha + (b.alpha - a.alpha) * t;
    }
    return result;
}

}  // namespace engine
