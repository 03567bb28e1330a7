/*
 * Multiplies the world's frame and fixed deltas by an object's own factor, read live at each call,
 * so a change applies from the next read.
 */
#include "engine/timecontrol/local_time_scale.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace engine {

float LocalTimeScale::DeltaTime() const { return Time::DeltaTime() * timeScale_; }
float LocalTimeScale::FixedDeltaTime() const { return Time::FixedDeltaTime() * timeScale_; }

float LocalTimeScale::Of(const SceneObject& object) {
    const auto* scale = object.GetComponent<LocalTimeScale>();
    return scale ? scale->TimeScale() : 1.0f;
}

}  // namespace engine
