/*
 * Builds a shake as a list of offsets and reads it back by interpolation. Random numbers are drawn
 * only while MakeShakePath builds the list, so ShakeOffsetAt gives the same offset for the same
 * path and progress.
 */
#include "engine/tween/shake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"

namespace engine {
namespace {

// Bounds the path's length and keeps the conversion to int in range.
constexpr float kMostSwings = 10000.0f;

// 1 on every axis the shake moves, 0 on the others.
Vector3 ActiveAxes(Vector3 strength) {
    auto active = [](float s) { return std::fabs(s) > 0.0f ? 1.0f : 0.0f; };
    return {active(strength.x), active(strength.y), active(strength.z)};
}

// Draws shorter than 0.1 are rejected, as they normalise poorly. After eight misses the first
// active axis is used; with no active axis the result is zero.
Vector3 RandomDirection(Vector3 axes) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        const Vector3 v = Vector3::Scale({Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)}, axes);
        if (v.SqrMagnitude() > 0.01f) return v.Normalized();
    }
    if (axes.x > 0.0f) return {1, 0, 0};
    if (axes.y > 0.0f) return {0, 1, 0};
    return {0, 0, axes.z};
}

// Straight back from the last swing, turned about an axis that keeps it among the active axes.
Vector3 NextDirection(Vector3 previous, Vector3 axes, float spread) {
    const Vector3 back = -previous;
    const Vector3 pivot = Vector3::Cross(back, RandomDirection(axes));
    // With one active axis both vectors are parallel and there is nothing to turn about, so the
    // shake simply alternates.
    if (pivot.SqrMagnitude() < 1e-6f) return back;
    const Vector3 turned = Quaternion::AngleAxis(Random::Range(-spread, spread), pivot) * back;
    return Vector3::Scale(turned, axes).Normalized();
}

}  // namespace

std::vector<Vector3> MakeShakePath(const ShakeShape& shape, float duration) {
    const float wanted = static_cast<float>(shape.vibrato) * duration;
    // A vibrato of 10 over 0.25 seconds wants 2.5 swings and rounds to 3.
    const int swings = wanted > 1.0f ? static_cast<int>(std::min(wanted, kMostSwings) + 0.5f) : 1;
    const float spread = shape.randomness > 0.0f ? std::min(shape.randomness, 180.0f) : 0.0f;
    const Vector3 axes = ActiveAxes(shape.strength);

    std::vector<Vector3> path{Vector3::Zero()};
    Vector3 direction = RandomDirection(axes);
    for (int i = 0; i < swings; ++i) {
        // Four fading swings get 1, 0.75, 0.5 and 0.25 of the strength.
        const float amplitude = shape.fadeOut ? static_cast<float>(swings - i) / static_cast<float>(swings) : 1.0f;
        path.push_back(Vector3::Scale(direction, shape.strength) * amplitude);
        direction = NextDirection(direction, axes, spread);
    }
    path.push_back(Vector3::Zero());
    return path;
}

Vector3 ShakeOffsetAt(const std::vector<Vector3>& path, float progress) {
    if (path.size() < 2) return Vector3::Zero();
    const float t = std::clamp(progress, 0.0f, 1.0f);
    const float scaled = t * static_cast<float>(path.size() - 1);
    // At progress 1 a path of 5 points gives scaled = 4. The index is held at 3, so index + 1
    // stays in range and the blend is 1.
    const std::size_t index = std::min(static_cast<std::size_t>(scaled), path.size() - 2);
    return Vector3::Lerp(path[index], path[index + 1], scaled - static_cast<float>(index));
}

}  // namespace engine
