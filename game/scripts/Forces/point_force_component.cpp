/*
 * Trigger contacts keep a list of colliders up to date, and the physics step turns that list into
 * forces and drag on their bodies. Enter and stay events both add through the same duplicate
 * check, while exit, game over and disabling remove. Entries are references that can go null when
 * a collider is destroyed, so each step purges them before it uses the list.
 */
#include "game/scripts/Forces/point_force_component.h"

#include <algorithm>

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/scene_object.h"

namespace MX::Scripts::Forces {

void PointForceComponent::Inject(engine::Injector& in) {
    in.Member(gameListener);
    in.Member(gameData);
    QVView::Inject(in);
}

void PointForceComponent::PreInit() {
    circle = GetSceneObject().GetComponent<engine::CircleCollider2D>();
    if (!circle) {
        circle = GetSceneObject().AddComponent<engine::CircleCollider2D>();
        // Only an added collider is made a trigger; one already on the object keeps its own
        // setting.
        circle->SetIsTrigger(true);
    }
}

void PointForceComponent::Init() {
    Listen(gameListener->OnGameOver(), [this] { objects.clear(); });
}

bool PointForceComponent::Allowed(const std::string& tag) const {
    return std::find(allowedTags.begin(), allowedTags.end(), tag) != allowedTags.end();
}

void PointForceComponent::Track(const engine::Contact2D& contact) {
    engine::Collider2D* collider = contact.collider.Get();
    if (!collider || !Allowed(contact.tag) || !collider->GetSceneObject().ActiveInHierarchy()) return;
    // Stay events repeat for the same collider, and a second entry would apply the force twice per
    // step.
    const bool tracked = std::any_of(objects.begin(), objects.end(), [collider](const auto& o) { return o.Get() == collider; });
    if (!tracked) objects.emplace_back(collider);
}

void PointForceComponent::OnTriggerExit2D(const engine::Contact2D& contact) {
    if (!Allowed(contact.tag)) return;
    engine::Collider2D* collider = contact.collider.Get();
    std::erase_if(objects, [collider](const auto& o) { return o.Get() == collider; });
}

void PointForceComponent::OnDisable() {
    objects.clear();
    QVView::OnDisable();
}

void PointForceComponent::OnFixedUpdate() {
    if (!gameData || !gameData->GameIsRunning() || !circle) return;
    const float radiusSquared = circle->Radius() * circle->Radius();
    // Must come before the loop, which dereferences each entry unchecked.
    std::erase_if(objects, [](const auto& o) { return !o.Get(); });
    const engine::Vector2 center = GetTransform().Position().XY();
    for (const auto& tracked : objects) {
        engine::Rigidbody2D* body = tracked.Get()->AttachedRigidbody();
        if (!body) continue;
        const engine::Vector2 d = center - body->Position();
        const float s = d.SqrMagnitude();
        // The lower limit also keeps the division by s below away from zero.
        if (s > radiusSquared || s < kFltEpsilon) continue;
        engine::Vector2 force;
        if (NonLinear) {
            const float sign = Force >= 0.0f ? 1.0f : -1.0f;
            // With Force 3 and a body 2 units away, s is 4 and the force is 2 x 9 / 4 = 4.5; at 4
            // units it is 2.25.
            force = d * (Force * Force * sign / s);
        } else {
            // With Force 3, a body 5 units away gets a force of 3 and one 2 units away gets 2, so
            // the pull eases off towards the centre.
            force = s > Force * Force ? d.Normalized() * Force : d;
        }
        body->AddForce(force);
        // The share is taken per step, not per second: a LinearDrag of 0.25 turns a speed of 8
        // into 6 in one step.
        if (LinearDrag > 0.0f) body->SetVelocity(body->Velocity() - body->Velocity() * LinearDrag);
        if (AngularDrag > 0.0f) body->SetAngularVelocity(body->AngularVelocity() - body->AngularVelocity() * AngularDrag);
    }
}

}  // namespace MX::Scripts::Forces
