#include "engine/render/strip_mesh.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kFeather = 0.5f;  // half of the one-pixel soft edge
constexpr float kMiterLimit = 2.0f;

Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }

// The offset across the ribbon at point i per pixel of half-width: the mean of the
// neighbouring segments' normals, stretched so that both edges keep their distance.
Vector2 Across(std::span<const StripPoint> points, std::size_t i) {
    const std::size_t last = points.size() - 1;
    const Vector2 in = i > 0 ? (points[i].position - points[i - 1].position).Normalized() : Vector2::Zero();
    const Vector2 out = i < last ? (points[i + 1].position - points[i].position).Normalized() : Vector2::Zero();
    const Vector2 reference = Perpendicular(in == Vector2::Zero() ? out : in);
    const Vector2 normal = (Perpendicular(in) + Perpendicular(out)).Normalized();
    if (normal == Vector2::Zero()) return reference;
    const float cosine = std::max(Vector2::Dot(normal, reference), 1.0f / kMiterLimit);
    return normal / cosine;
}

void AddQuad(Mesh& mesh, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    mesh.insert(mesh.end(), {a, b, c, a, c, d});
}

}  // namespace

void AddStrip(Mesh& mesh, std::span<const StripPoint> points) {
    if (points.size() < 2) return;
    // Per point, four vertices across: clear outer edge, solid core edge, core edge, clear edge.
    struct Edge {
        Vertex outerLeft, innerLeft, innerRight, outerRight;
    };
    Edge previous{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const StripPoint& point = points[i];
        const Vector2 across = Across(points, i);
        const float half = std::max(point.width * 0.5f, 0.0f);
        const float inner = std::max(half - kFeather, 0.0f);
        const float outer = half + kFeather;
        // Thinner than the feather: fade the whole width instead of drawing a solid core.
        const Color core = half < kFeather ? point.color.WithAlpha(point.color.a * half / kFeather) : point.color;
        const Color clear = point.color.WithAlpha(0.0f);
        const Edge edge{{point.position + across * outer, clear, {}},
                        {point.position + across * inner, core, {}},
                        {point.position - across * inner, core, {}},
                        {point.position - across * outer, clear, {}}};
        if (i > 0) {
            AddQuad(mesh, previous.outerLeft, previous.innerLeft, edge.innerLeft, edge.outerLeft);
            AddQuad(mesh, previous.innerLeft, previous.innerRight, edge.innerRight, edge.innerLeft);
            AddQuad(mesh, previous.innerRight, previous.outerRight, edge.outerRight, edge.innerRight);
        }
        previous = edge;
    }
}

}  // namespace engine
