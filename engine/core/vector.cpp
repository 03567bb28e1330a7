/*
 * Scales vectors to unit length; one of length 1e-5 or less becomes zero, which avoids dividing by
 * almost nothing.
 */
#include "engine/core/vector.h"

namespace engine {

namespace {
constexpr float kNormalizeEpsilon = 1e-5f;
}

Vector2 Vector2::Normalized() const {
    const float length = Magnitude();
    return length > kNormalizeEpsilon ? *this / length : Zero();
}

Vector3 Vector3::Normalized() const {
    const float length = Magnitude();
    return length > kNormalizeEpsilon ? *this / length : Zero();
}

}  // namespace engine
