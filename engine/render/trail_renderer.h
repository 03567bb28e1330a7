#pragma once
// A ribbon behind a moving object: while emitting, the object's positions (at least
// minVertexDistance apart) are kept for `time` seconds of the game's scaled time and drawn as
// a feathered strip from the object back to the oldest point. Along the strip, 0 is the
// object's end and 1 the oldest point's: the width is widthCurve x widthMultiplier (world
// units) and the colour is colorGradient, both read at a point's age over `time`.

#include <cstddef>
#include <vector>

#include "engine/core/vector.h"
#include "engine/render/animation_curve.h"
#include "engine/render/gradient.h"
#include "engine/render/renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    float time = 0.5f;
    float minVertexDistance = 0.05f;
    float widthMultiplier = 1.0f;
    AnimationCurve widthCurve{{0.0f, 0.9f}, {1.0f, 0.4f}};
    Gradient colorGradient;
    // Off: no new points; the kept ones age away as before.
    bool emitting = true;

    // Forgets every kept point (a teleported object leaves no streak).
    void Clear();
    std::size_t PositionCount() const { return points_.size(); }
    // The kept points, oldest first.
    std::vector<Vector2> Positions() const;
    // Ages the points by dt seconds and adds the object's position when emitting (the frame
    // does this after the updates, with its scaled delta).
    void Advance(float dt);

    void Draw(Graphics& graphics, const Camera& camera) const override;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Point {
        Vector2 position;
        float age = 0.0f;
    };
    std::vector<Point> points_;  // oldest first
};

}  // namespace engine
