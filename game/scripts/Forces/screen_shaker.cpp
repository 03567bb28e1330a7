/*
 * Collisions feed their relative velocity into a spring, which moves its object a little each
 * physics step until drag brings it to rest. The spring integrates its own copy of the position,
 * read once in Init, so each step overwrites x, y and z set on the object by other code.
 */
#include "game/scripts/Forces/screen_shaker.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace MX::Scripts::Forces {

void ScreenShaker::Shake(engine::Vector3 power) {
    velocity.x += power.x;
    velocity.y += power.y;
}

void ScreenShaker::Init() { position = GetTransform().Position(); }

void ScreenShaker::OnFixedUpdate() {
    const float dt = engine::Time::DeltaTime();
    // With the default values, a velocity of 4 at position 0 drops to 2 in one step; neither term
    // is scaled by dt.
    velocity.x -= position.x * Elasticity + velocity.x * Drag;
    velocity.y -= position.y * Elasticity + velocity.y * Drag;
    position.x += velocity.x * dt;
    position.y += velocity.y * dt;
    GetTransform().SetPosition(position);
}

void ScreenShakerNotifier::Init() { shaker = engine::World::Current().FindObjectOfType<ScreenShaker>(); }

void ScreenShakerNotifier::OnCollisionEnter2D(const engine::Contact2D& collision) {
    // Without a shaker in the scenes the hit is ignored.
    if (ScreenShaker* target = shaker.Get()) {
        target->Shake(engine::Vector3(collision.relativeVelocity.x, collision.relativeVelocity.y, 0.0f));
    }
}

}  // namespace MX::Scripts::Forces
