#pragma once
// A designer curve: keys of (time, value), evaluated by straight lines between neighbouring
// keys and held flat before the first and after the last. No key gives 0 everywhere; one key
// gives its value everywhere. Used for widths and sizes over a particle's or trail's life.

#include <initializer_list>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    constexpr bool operator==(const CurveKey&) const = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<CurveKey> keys);
    explicit AnimationCurve(std::vector<CurveKey> keys);

    // A curve of one value.
    static AnimationCurve Constant(float value) { return AnimationCurve({{0.0f, value}}); }

    float Evaluate(float time) const;
    // Sorted by time (stable, so keys at one time keep the order they were given).
    const std::vector<CurveKey>& Keys() const { return keys_; }
    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<CurveKey> keys_;
};

// {"keys": [{"time": t, "value": v}, ...]}; absent members read as 0, an absent key list as no keys.
void from_json(const nlohmann::ordered_json& json, AnimationCurve& curve);

}  // namespace engine
