#pragma once
// QVExtensions vector helpers: a copy with one component replaced.

#include "engine/core/vector.h"

namespace QV::Core::QVExtensions {

constexpr engine::Vector2 NewX(engine::Vector2 v, float x) { return {x, v.y}; }
constexpr engine::Vector2 NewY(engine::Vector2 v, float y) { return {v.x, y}; }
constexpr engine::Vector3 NewX(engine::Vector3 v, float x) { return {x, v.y, v.z}; }
constexpr engine::Vector3 NewY(engine::Vector3 v, float y) { return {v.x, y, v.z}; }
// A 2D vector widens to 3D, so NewZ of a 2D vector gives a 3D vector.
constexpr engine::Vector3 NewZ(engine::Vector3 v, float z) { return {v.x, v.y, z}; }

}  // namespace QV::Core::QVExtensions
