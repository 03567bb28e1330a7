/*
 * Cuts a triangle mesh down to a sector around the origin. ClipRadial360 splits the sweep into
 * wedges of at most a quarter turn, since two half planes meet in the wanted wedge only below half
 * a turn. AddClipped cuts each triangle by both wedge edges in turn and fans the rest back into
 * triangles. New corners get interpolated position, colour and uv, so the picture keeps its place.
 */
#include "engine/render/radial_fill.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

using Polygon = std::vector<Vertex>;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

Vector2 Direction(float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    return {std::cos(r), std::sin(r)};
}

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {Vector2::Lerp(a.position, b.position, t), Color::Lerp(a.color, b.color, t), Vector2::Lerp(a.uv, b.uv, t)};
}

// Keeps the side of the line through the origin where `side(p)` is not negative.
template <typename Side>
Polygon ClipHalfPlane(const Polygon& polygon, Side side) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& a = polygon[i];
        const Vertex& b = polygon[(i + 1) % polygon.size()];
        const float sa = side(a.position);
        const float sb = side(b.position);
        if (sa >= 0.0f) kept.push_back(a);
        // The signs differ here, so the divisor is not zero: sa = 3 and sb = -1 give t = 0.75,
        // three quarters of the way to b.
        if ((sa >= 0.0f) != (sb >= 0.0f)) kept.push_back(Between(a, b, sa / (sa - sb)));
    }
    return kept;
}

// Clips to the wedge from `fromDegrees` counter-clockwise to `toDegrees` (at most a quarter turn).
void AddClipped(Mesh& out, const Mesh& mesh, float fromDegrees, float toDegrees) {
    const Vector2 from = Direction(fromDegrees);
    const Vector2 to = Direction(toDegrees);
    for (std::size_t i = 0; i + 2 < mesh.size(); i += 3) {
        Polygon polygon{mesh[i], mesh[i + 1], mesh[i + 2]};
        polygon = ClipHalfPlane(polygon, [&](Vector2 p) { return Cross(from, p); });
        polygon = ClipHalfPlane(polygon, [&](Vector2 p) { return Cross(p, to); });
        // A triangle cut twice stays convex, so a fan from corner 0 covers it; an empty polygon
        // adds nothing.
        for (std::size_t k = 1; k + 1 < polygon.size(); ++k) {
            out.push_back(polygon[0]);
            out.push_back(polygon[k]);
            out.push_back(polygon[k + 1]);
        }
    }
}

}  // namespace

Mesh ClipRadial360(const Mesh& mesh, float amount, bool clockwise) {
    if (amount >= 1.0f) return mesh;
    Mesh out;
    if (amount <= 0.0f) return out;
    const float sweep = amount * 360.0f;
    // 90 degrees is straight up. Clockwise, an amount of 0.625 sweeps 225 degrees, from -135 to
    // 90, in wedges -135..-45, -45..45 and 45..90.
    const float start = clockwise ? 90.0f - sweep : 90.0f;
    for (float from = start; from < start + sweep; from += 90.0f) {
        AddClipped(out, mesh, from, std::min(from + 90.0f, start + sweep));
    }
    return out;
}

}  // namespace engine
