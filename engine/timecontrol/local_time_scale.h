#pragma once
// A time scale of one object's own, on top of the world's: 1 is normal speed, 0 holds it, and
// a negative scale plays its recorded motion backwards. What follows it: the MotionRecorder2D
// of the same object (the body's motion) and game code that reads the deltas here. Any float
// is allowed, so it can be tweened through 0 from one sign to the other.

#include "engine/scene/component.h"

namespace engine {

class LocalTimeScale : public Component {
public:
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    // The world's deltas times this scale (negative while the scale is).
    float DeltaTime() const;
    float FixedDeltaTime() const;

    // The scale of the object's LocalTimeScale, or 1 when it has none.
    static float Of(const SceneObject& object);

private:
    float timeScale_ = 1.0f;
};

}  // namespace engine
