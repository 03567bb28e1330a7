#pragma once
// The driver of value tweens: reads a start through a getter, writes start + change x progress
// through a setter. Works for float, Vector2, Vector3 and Color.

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/color.h"
#include "engine/core/vector.h"
#include "engine/tween/tween_core.h"

namespace engine {

namespace tween_math {
template <typename T>
T Sum(T a, T b) { return a + b; }
template <typename T>
T Difference(T a, T b) { return a - b; }
template <typename T>
T Scaled(T a, float s) { return a * s; }

inline Color Sum(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Color Difference(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline Color Scaled(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
}  // namespace tween_math

// The usual end: the given value, or start + given when relative.
template <typename T>
T GivenEnd(T start, T given, bool relative) {
    return relative ? tween_math::Sum(start, given) : given;
}

template <typename T>
class ValueDriver final : public TweenDriver {
public:
    using EndRule = T (*)(T start, T given, bool relative);

    ValueDriver(std::function<T()> get, std::function<void(T)> set, T given, EndRule endRule = &GivenEnd<T>)
        : get_(std::move(get)), set_(std::move(set)), given_(given), endRule_(endRule) {}

    void Begin(bool relative) override {
        start_ = get_();
        end_ = endRule_(start_, given_, relative);
        change_ = tween_math::Difference(end_, start_);
    }

    void Apply(float eased, std::int64_t cycle) override {
        // The end itself, not start + change, so a finished tween lands on it exactly.
        if (cycle == 0 && eased == 1.0f) {
            set_(end_);
            return;
        }
        set_(tween_math::Sum(start_, tween_math::Scaled(change_, static_cast<float>(cycle) + eased)));
    }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T given_;
    EndRule endRule_;
    T start_{};
    T end_{};
    T change_{};
};

}  // namespace engine
