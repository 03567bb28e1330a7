/*
 * Checks radial clipping and sprite meshes by their geometry instead of by vertex lists. Area sums
 * the triangles of a mesh, so a test can compare the covered surface with a known figure however
 * the mesh is cut up.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/radial_fill.h"
#include "engine/render/sprite_mesh.h"

namespace engine {
namespace {

float Area(const Mesh& mesh) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < mesh.size(); i += 3) {
        const Vector2 a = mesh[i].position, b = mesh[i + 1].position, c = mesh[i + 2].position;
        // Half the cross product of two edges is a triangle's area; the absolute value makes the
        // winding irrelevant. Overlapping triangles would count twice.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

TEST(RadialFill, KeepsTheSweptEighthsOfAPlainQuad) {
    const Mesh quad = BuildSpriteMesh(nullptr, {200, 200}, Color::White());
    ASSERT_FLOAT_EQ(Area(quad), 40000.0f);
    // At every eighth of a turn the hand points at a corner or an edge middle, so the area is exact.
    for (float amount : {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.875f}) {
        // The tolerance is 0.2 percent of the full quad, 80 square units, whatever the amount.
        EXPECT_NEAR(Area(ClipRadial360(quad, amount)), 40000.0f * amount, 40000.0f * 0.002f) << amount;
    }
    EXPECT_TRUE(ClipRadial360(quad, 0.0f).empty());
    EXPECT_EQ(ClipRadial360(quad, 1.0f).size(), quad.size());
}

TEST(RadialFill, AQuarterClockwiseIsTheUpperRightQuadrant) {
    const Mesh quad = BuildSpriteMesh(nullptr, {100, 100}, Color::White());
    for (const Vertex& v : ClipRadial360(quad, 0.25f, true)) {
        // The quad is centred on the origin, so the quadrant test is just the sign of x and y,
        // with a little room for rounding.
        EXPECT_GE(v.position.x, -1e-4f);
        EXPECT_GE(v.position.y, -1e-4f);
    }
    for (const Vertex& v : ClipRadial360(quad, 0.25f, false)) EXPECT_LE(v.position.x, 1e-4f);
}

TEST(SpriteMesh, ShapesCoverAboutTheirAreaWithAFeatheredEdge) {
    const auto circle = Sprites::Find("Circle");
    const Mesh mesh = BuildSpriteMesh(circle.get(), {200, 200}, Color::White());
    EXPECT_NEAR(Area(mesh), 3.14159f * 100.5f * 100.5f, 200.0f);  // out to half a pixel past the edge
    // A size without width and a fully transparent colour both give an empty mesh.
    EXPECT_TRUE(BuildSpriteMesh(circle.get(), {0, 10}, Color::White()).empty());
    EXPECT_TRUE(BuildSpriteMesh(circle.get(), {10, 10}, Color::Clear()).empty());
}

}  // namespace
}  // namespace engine
