#pragma once
// Conversions between the engine's values and Box2D's. Internal to the physics layer.

#include <numbers>

#include <box2d/b2_math.h>

#include "engine/core/vector.h"
#include "engine/scene/transform.h"

namespace engine::physics {

inline constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;

inline b2Vec2 ToB2(Vector2 v) { return b2Vec2(v.x, v.y); }
inline Vector2 FromB2(b2Vec2 v) { return Vector2(v.x, v.y); }
inline float ToRadians(float degrees) { return degrees / kDegreesPerRadian; }
inline float ToDegrees(float radians) { return radians * kDegreesPerRadian; }
// The transform's turn about the screen axis, in degrees [0, 360).
inline float ZDegrees(const Transform& transform) { return transform.EulerAngles().z; }

}  // namespace engine::physics
