/*
 * Builds a ribbon from a list of ageing points. LateUpdate feeds the frame's delta to Advance,
 * which ages the points, drops the expired ones and may append the object's position. Draw only
 * reads that list, converting it to screen pixels for the camera it is given.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/platform/graphics.h"
#include "engine/render/camera.h"
#include "engine/render/strip_mesh.h"
#include "engine/scene/scene_object.h"

namespace engine {

void TrailRenderer::Clear() { points_.clear(); }

std::vector<Vector2> TrailRenderer::Positions() const {
    std::vector<Vector2> positions;
    for (const Point& point : points_) positions.push_back(point.position);
    return positions;
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    points_.clear();  // a trail switched back on starts where its object is
}

void TrailRenderer::LateUpdate() { Advance(Time::DeltaTime()); }

void TrailRenderer::Advance(float dt) {
    // A zero dt ages nothing, yet a moved object can still add a point below. Ageing comes first,
    // so a new point enters at age 0.
    if (dt > 0.0f) {
        for (Point& point : points_) point.age += dt;
        std::erase_if(points_, [this](const Point& point) { return point.age >= time; });
    }
    if (!emitting) return;
    const Vector2 here = GetTransform().Position().XY();
    // Measured from the last kept point, not from the last frame, so slow movement adds up: at
    // 0.02 units a frame and a spacing of 0.05, the third frame adds a point.
    if (points_.empty() || Vector2::Distance(points_.back().position, here) >= minVertexDistance) points_.push_back({here, 0.0f});
}

void TrailRenderer::Draw(Graphics& graphics, const Camera& camera) const {
    // A `time` of 0 would divide by zero in `add`.
    if (points_.empty() || time <= 0.0f) return;
    const float pixelsPerUnit = camera.PixelsPerUnit();
    std::vector<StripPoint> strip;
    strip.reserve(points_.size() + 1);
    const auto add = [&](Vector2 position, float age) {
        // With `time` 0.5, an age of 0.125 reads the curves at 0.25. The clamp matters when `time`
        // was lowered after the last Advance and kept ages exceed it.
        const float t = std::clamp(age / time, 0.0f, 1.0f);
        strip.push_back({camera.WorldToScreenPoint(position).XY(), widthCurve.Evaluate(t) * widthMultiplier * pixelsPerUnit,
                         colorGradient.Evaluate(t)});
    };
    // The strip reaches the object itself, not only the last kept point.
    if (emitting) add(GetTransform().Position().XY(), 0.0f);
    for (auto point = points_.rbegin(); point != points_.rend(); ++point) add(point->position, point->age);
    Mesh mesh;
    AddStrip(mesh, strip);
    graphics.DrawTriangles(mesh);
}

}  // namespace engine
