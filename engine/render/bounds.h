#pragma once
// An axis-aligned box in world space, by centre and half size.

#include <algorithm>

#include "engine/core/vector.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 Size() const { return extents * 2.0f; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    // Overlap in x and y (2D play ignores depth).
    constexpr bool Intersects2D(const Bounds& o) const {
        return Min().x <= o.Max().x && Max().x >= o.Min().x && Min().y <= o.Max().y && Max().y >= o.Min().y;
    }
    constexpr bool Contains2D(Vector2 p) const { return p.x >= Min().x && p.x <= Max().x && p.y >= Min().y && p.y <= Max().y; }
};

}  // namespace engine
