#pragma once
// Shakes: the value jumps between offsets that swing to alternate sides of its start, each
// turned by up to `randomness` degrees from straight back, and ends on the start exactly.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/quaternion.h"
#include "engine/core/vector.h"
#include "engine/tween/tween_core.h"

namespace engine {

struct ShakeShape {
    Vector3 strength;  // largest offset per axis; axes at 0 stay still
    int vibrato = 10;  // swings per second
    float randomness = 90.0f;  // degrees, 0 to 180
    bool fadeOut = true;  // swings shrink towards the end
};

// Offsets from the start, evenly spaced in time: zero first and last, one swing between per
// vibrato step (at least one). Draws from engine::Random.
std::vector<Vector3> MakeShakePath(const ShakeShape& shape, float duration);
// The offset at progress in [0, 1] (clamped), between the path's neighbouring points.
Vector3 ShakeOffsetAt(const std::vector<Vector3>& path, float progress);

inline Vector3 Shaken(Vector3 start, Vector3 offset) { return start + offset; }
// Rotations take the offset as Euler degrees on top of the start rotation.
inline Quaternion Shaken(Quaternion start, Vector3 offset) { return start * Quaternion::Euler(offset.x, offset.y, offset.z); }

// T is Vector3 (position, scale) or Quaternion (rotation).
template <typename T>
class ShakeDriver final : public TweenDriver {
public:
    ShakeDriver(std::function<T()> get, std::function<void(T)> set, ShakeShape shape, float duration)
        : get_(std::move(get)), set_(std::move(set)), shape_(shape), duration_(duration) {}

    void Begin(bool /*relative*/) override {
        start_ = get_();
        path_ = MakeShakePath(shape_, duration_);
    }
    void Apply(float eased, std::int64_t /*cycle*/) override { set_(Shaken(start_, ShakeOffsetAt(path_, eased))); }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    ShakeShape shape_;
    float duration_;
    T start_{};
    std::vector<Vector3> path_;
};

}  // namespace engine
