/*
 * Evaluates a piecewise linear curve over keys that the vector constructor sorts by time. The
 * other key-taking constructor and the JSON reader go through it, so Evaluate can rely on the
 * order for its binary search.
 */
#include "engine/render/animation_curve.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<CurveKey> keys) : AnimationCurve(std::vector<CurveKey>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // Finds the first key later than `time`; the one before it starts the segment. With keys (0,
    // 0) and (2, 10), time 0.5 gives 0 + 10 * 0.5 / 2 = 2.5.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const CurveKey& key) { return t < key.time; });
    const CurveKey& b = *next;
    const CurveKey& a = *(next - 1);
    const float span = b.time - a.time;
    return span > 0.0f ? a.value + (b.value - a.value) * (time - a.time) / span : b.value;
}

void from_json(const nlohmann::ordered_json& json, AnimationCurve& curve) {
    std::vector<CurveKey> keys;
    if (json.is_object() && json.contains("keys")) {
        for (const auto& key : json.at("keys")) keys.push_back({key.value("time", 0.0f), key.value("value", 0.0f)});
    }
    curve = AnimationCurve(std::move(keys));
}

}  // namespace engine
