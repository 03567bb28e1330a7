/*
 * Turns an object towards its target from their xy difference alone, so depth plays no part.
 */
#include "game/scripts/Forces/test_rotation.h"

#include <cmath>
#include <numbers>

namespace MX::Scripts::Forces {

void TestRotation::Update() {
    const engine::SceneObject* aim = target.Get();
    if (!aim) return;
    const engine::Vector2 d = aim->GetTransform().Position().XY() - GetTransform().Position().XY();
    if (d.x == 0.0f && d.y == 0.0f) return;
    // atan2 measures from +x, hence the 90: d = (0, 1) gives 90 - 90 = 0.
    const float degrees = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float> - 90.0f;
    GetTransform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, degrees));
}

}  // namespace MX::Scripts::Forces
