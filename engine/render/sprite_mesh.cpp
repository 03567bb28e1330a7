/*
 * Turns a sprite's shape into triangles and draws them. Shapes other than the plain quad start as
 * a counter-clockwise outline; Miters finds how each corner moves outwards, and Offset uses that
 * to place a solid edge and a clear edge half a pixel to either side of the true one.
 * BuildSpriteMesh works around the origin, and PlaceMesh then turns and moves the result.
 * DrawSprite tries a cached picture first for anything without a bitmap, and builds the mesh
 * directly otherwise.
 */
#include "engine/render/sprite_mesh.h"

#include <bit>
#include <cstdint>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

using Outline = std::vector<Vector2>;  // counter-clockwise

constexpr float kFeather = 0.5f;  // half of the one-pixel soft edge

// Positions have y up while uv has y down: in a 100x100 sprite the top left corner (-50, 50) maps
// to (0, 0).
Vector2 UvOf(Vector2 p, Vector2 size) { return {p.x / size.x + 0.5f, 0.5f - p.y / size.y}; }

// Roughly one segment per pixel of radius, which makes edges of about six pixels; the limits keep
// tiny shapes round and huge ones affordable.
int SegmentsFor(float radiusPixels) { return std::clamp(static_cast<int>(radiusPixels), 12, 180); }

// The first point is not repeated at the end, because the code that walks an outline wraps around
// by itself.
Outline Ellipse(Vector2 radius, int segments) {
    Outline outline;
    for (int i = 0; i < segments; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        outline.push_back({std::cos(a) * radius.x, std::sin(a) * radius.y});
    }
    return outline;
}

Outline RoundedBox(Vector2 half) {
    // A 100x100 box has a corner radius of 25 and 6 steps per corner, so 7 points each and 28 in
    // all. Both ends of each arc are included, and the straight sides are simply the gaps between
    // arcs. The radius is at most half of either half side, so neighbouring arcs never touch and
    // no side has zero length.
    const float r = std::min(half.x, half.y) * 0.5f;
    const int perCorner = std::max(3, SegmentsFor(r) / 4);
    const Vector2 centers[4] = {{half.x - r, half.y - r}, {-half.x + r, half.y - r}, {-half.x + r, -half.y + r}, {half.x - r, -half.y + r}};
    Outline outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= perCorner; ++i) {
            const float a = (static_cast<float>(corner) + static_cast<float>(i) / static_cast<float>(perCorner)) *
                            std::numbers::pi_v<float> * 0.5f;
            outline.push_back(centers[corner] + Vector2(std::cos(a), std::sin(a)) * r);
        }
    }
    return outline;
}

// Per corner, the offset that moves both neighbouring edges outwards by one unit.
std::vector<Vector2> Miters(const Outline& outline) {
    std::vector<Vector2> miters(outline.size());
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 prev = outline[(i + n - 1) % n];
        const Vector2 next = outline[(i + 1) % n];
        const Vector2 e1 = (outline[i] - prev).Normalized();
        const Vector2 e2 = (next - outline[i]).Normalized();
        // On a counter-clockwise outline the right-hand side of an edge faces outwards.
        const Vector2 n1(e1.y, -e1.x);
        const Vector2 n2(e2.y, -e2.x);
        const Vector2 sum = n1 + n2;
        const float denominator = 1.0f + Vector2::Dot(n1, n2);
        // At a square corner with normals (0, -1) and (1, 0) this gives (1, -1), which moves both
        // edges by exactly one. The length grows as the corner sharpens, to about 4.5 at the
        // limit; beyond that a single normal is used to avoid a long spike.
        miters[i] = denominator > 0.1f ? sum / denominator : n1;
    }
    return miters;
}

void AddTriangle(Mesh& mesh, const Vertex& a, const Vertex& b, const Vertex& c) {
    mesh.push_back(a);
    mesh.push_back(b);
    mesh.push_back(c);
}

// The corners must follow each other around the quad, since it is split along a to c.
void AddQuad(Mesh& mesh, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
}

// The band between two outlines of the same length, with a colour on each side.
void AddBand(Mesh& mesh, const Outline& from, Color fromColor, const Outline& to, Color toColor, Vector2 size) {
    for (std::size_t i = 0; i < from.size(); ++i) {
        const std::size_t j = (i + 1) % from.size();
        AddQuad(mesh, {from[i], fromColor, UvOf(from[i], size)}, {from[j], fromColor, UvOf(from[j], size)},
                {to[j], toColor, UvOf(to[j], size)}, {to[i], toColor, UvOf(to[i], size)});
    }
}

// A positive distance moves the outline outwards, a negative one inwards.
Outline Offset(const Outline& outline, const std::vector<Vector2>& miters, float distance) {
    Outline moved(outline.size());
    for (std::size_t i = 0; i < outline.size(); ++i) moved[i] = outline[i] + miters[i] * distance;
    return moved;
}

void FillConvex(Mesh& mesh, const Outline& outline, Color color, Vector2 size) {
    const auto miters = Miters(outline);
    const Outline inner = Offset(outline, miters, -kFeather);
    const Outline outer = Offset(outline, miters, kFeather);
    // A fan from one corner fills the outline only if it is convex; the band added after it fades
    // from full colour to clear across the true edge.
    for (std::size_t i = 1; i + 1 < inner.size(); ++i) {
        AddTriangle(mesh, {inner[0], color, UvOf(inner[0], size)}, {inner[i], color, UvOf(inner[i], size)},
                    {inner[i + 1], color, UvOf(inner[i + 1], size)});
    }
    AddBand(mesh, inner, color, outer, color.WithAlpha(0.0f), size);
}

void FillRing(Mesh& mesh, Vector2 half, Color color, Vector2 size) {
    // Both edges need the same number of corners for the band between them.
    const int segments = SegmentsFor(std::max(half.x, half.y));
    const Outline outerEdge = Ellipse(half, segments);
    const Outline innerEdge = Ellipse(half * 0.7f, segments);
    const auto outerMiters = Miters(outerEdge);
    const auto innerMiters = Miters(innerEdge);
    const Color clear = color.WithAlpha(0.0f);
    // The inner outline also runs counter-clockwise, so its miters point away from the centre,
    // into the ring's body, and the signs are swapped. With a radius of 50 the edges lie at 50 and
    // 35, the solid part spans about 35.5 to 49.5, and the fades end near 50.5 and 34.5.
    const Outline outerSolid = Offset(outerEdge, outerMiters, -kFeather);
    const Outline innerSolid = Offset(innerEdge, innerMiters, kFeather);
    AddBand(mesh, innerSolid, color, outerSolid, color, size);
    AddBand(mesh, outerSolid, color, Offset(outerEdge, outerMiters, kFeather), clear, size);
    AddBand(mesh, innerSolid, color, Offset(innerEdge, innerMiters, -kFeather), clear, size);
}

// The quad has no soft edge: its corners lie exactly on the given size and its uv runs from 0 to
// 1.
void FillQuad(Mesh& mesh, Vector2 half, Color color, Vector2 size) {
    const Vector2 a(-half.x, -half.y), b(half.x, -half.y), c(half.x, half.y), d(-half.x, half.y);
    AddQuad(mesh, {a, color, UvOf(a, size)}, {b, color, UvOf(b, size)}, {c, color, UvOf(c, size)}, {d, color, UvOf(d, size)});
}

}  // namespace

Mesh BuildSpriteMesh(const Sprite* sprite, Vector2 pixelSize, Color color) {
    Mesh mesh;
    // This also keeps UvOf from dividing by a zero size.
    if (pixelSize.x <= 0.0f || pixelSize.y <= 0.0f || color.a <= 0.0f) return mesh;
    const Vector2 half = pixelSize * 0.5f;
    switch (sprite ? sprite->shape : SpriteShape::Square) {
        case SpriteShape::Image:
        case SpriteShape::Square: FillQuad(mesh, half, color, pixelSize); break;
        case SpriteShape::Circle: FillConvex(mesh, Ellipse(half, SegmentsFor(std::max(half.x, half.y))), color, pixelSize); break;
        case SpriteShape::Ring: FillRing(mesh, half, color, pixelSize); break;
        case SpriteShape::RoundedBox: FillConvex(mesh, RoundedBox(half), color, pixelSize); break;
        case SpriteShape::Triangle:
            FillConvex(mesh, {{-half.x, -half.y}, {half.x, -half.y}, {0.0f, half.y}}, color, pixelSize);
            break;
    }
    return mesh;
}

// The turn is about the origin, so the mesh must still be centred there; anything else that relies
// on the origin, such as ClipRadial360, has to run before this.
void PlaceMesh(Mesh& mesh, Vector2 center, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    for (Vertex& v : mesh) {
        const Vector2 p = v.position;
        v.position = {center.x + p.x * c - p.y * s, center.y + p.x * s + p.y * c};
    }
}

}  // namespace engine

namespace engine {

void DrawSprite(Graphics& graphics, const Sprite* sprite, Vector2 pixelSize, Color color, Vector2 center, float degrees) {
    if (pixelSize.x <= 0.0f || pixelSize.y <= 0.0f || color.a <= 0.0f) return;
    if (!sprite || !sprite->bitmap) {
        const SpriteShape shape = sprite ? sprite->shape : SpriteShape::Square;
        // The exact bits of both sides go into the key, so 100 and 100.5 pixels are cached apart,
        // and the shape term separates shapes of equal size. Colour is left out because the
        // picture is painted white and tinted when copied; a new input to the painted look would
        // have to join the key.
        const std::uint64_t key = (std::uint64_t{std::bit_cast<std::uint32_t>(pixelSize.x)} << 32 |
                                   std::bit_cast<std::uint32_t>(pixelSize.y)) ^
                                  (static_cast<std::uint64_t>(shape) * 0x9E3779B97F4A7C15ull);
        const auto paint = [&] { return BuildSpriteMesh(sprite, pixelSize, Color::White()); };
        // A round shape looks the same at any turn: copied upright, it is not turned pixel by pixel.
        const bool round = (shape == SpriteShape::Circle || shape == SpriteShape::Ring) && pixelSize.x == pixelSize.y;
        if (graphics.DrawCached(key, pixelSize, paint, center, round ? 0.0f : degrees, color)) return;
    }
    // Reached by sprites with a bitmap and by shapes that DrawCached did not draw; here the colour
    // is carried by the vertices instead.
    Mesh mesh = BuildSpriteMesh(sprite, pixelSize, color);
    PlaceMesh(mesh, center, degrees);
    graphics.DrawTriangles(mesh, sprite ? sprite->bitmap.get() : nullptr);
}

}  // namespace engine
