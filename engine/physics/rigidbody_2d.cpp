/*
 * Presents a Box2D body as a component that also works while no body exists. Velocities, mass and
 * the simulated flag are kept in fields, from which PhysicsWorld::Add and ApplyMass set up the
 * body when the component is enabled. While the body lives, velocity getters read it and setters
 * write both places. Angles are degrees here and radians in Box2D.
 */
#include "engine/physics/rigidbody_2d.h"

#include <box2d/b2_body.h>

#include "engine/physics/box2d_convert.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"

namespace engine {

using physics::FromB2;
using physics::ToB2;
using physics::ToDegrees;
using physics::ToRadians;

namespace {

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}

}  // namespace

// Covers a component destroyed while still registered. Remove clears physics_, so running after
// OnDisable does nothing.
Rigidbody2D::~Rigidbody2D() {
    if (physics_) physics_->Remove(*this);
}

void Rigidbody2D::OnEnable() { World::Current().Service<PhysicsWorld>().Add(*this); }

void Rigidbody2D::OnDisable() {
    if (physics_) physics_->Remove(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == type_) return;
    type_ = type;
    if (type == RigidbodyType2D::Static) {
        velocity_ = Vector2::Zero();
        angularVelocity_ = 0.0f;
    }
    if (!body_) return;
    body_->SetType(ToB2(type));
    // SetType makes Box2D recompute the mass from the fixtures, so the chosen mass has to be
    // applied again.
    ApplyMass();
}

// A transform written since the last sync is where the body is about to be teleported.
Vector2 Rigidbody2D::Position() const {
    const Vector3 written = GetTransform().Position();
    // Between the Box2D step and the write-back, as in AfterStep, the transform still holds the
    // synced pose while the body has moved on, so the body's position is the current one.
    return body_ && written == syncedPosition_ ? FromB2(body_->GetPosition()) : written.XY();
}

void Rigidbody2D::SetPosition(Vector2 position) {
    Transform& transform = GetTransform();
    transform.SetPosition(Vector3(position.x, position.y, transform.Position().z));
    if (!body_) return;
    body_->SetTransform(ToB2(position), body_->GetAngle());
    // Marks the new position as synced, so the next Synchronize does not teleport again.
    // syncedAngle_ is left alone, so a rotation written to the transform is still picked up.
    syncedPosition_ = transform.Position();
}

float Rigidbody2D::Rotation() const {
    const float written = physics::ZDegrees(GetTransform());
    return body_ && written == syncedAngle_ ? ToDegrees(body_->GetAngle()) : written;
}

void Rigidbody2D::SetRotation(float degrees) {
    Transform& transform = GetTransform();
    transform.SetRotation(Quaternion::Euler(0.0f, 0.0f, degrees));
    if (!body_) return;
    body_->SetTransform(body_->GetPosition(), ToRadians(degrees));
    syncedAngle_ = physics::ZDegrees(transform);
}

Vector2 Rigidbody2D::Velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (type_ == RigidbodyType2D::Static) return;
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::AngularVelocity() const { return body_ ? ToDegrees(body_->GetAngularVelocity()) : angularVelocity_; }

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (type_ == RigidbodyType2D::Static) return;
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(ToRadians(degreesPerSecond));
}

void Rigidbody2D::SetMass(float mass) {
    // Written as a negation so that NaN is refused along with zero and negative masses.
    if (!(mass > 0.0f)) return;
    mass_ = mass;
    ApplyMass();
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    if (body_) body_->SetEnabled(simulated);
}

// Without a dynamic body the force is dropped, not stored. At mass 2 and a step of 0.02 s, a force
// of 10 adds 0.1 to the speed, while an impulse of 10 adds 5 at once.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Force) body_->ApplyForceToCenter(ToB2(force), true);
    else body_->ApplyLinearImpulseToCenter(ToB2(force), true);
}

void Rigidbody2D::AddRelativeForce(Vector2 force, ForceMode2D mode) {
    if (!body_) return;
    AddForce(FromB2(body_->GetWorldVector(ToB2(force))), mode);
}

// A kinematic body only notes the target, and the next Step travels there, so the last call before
// a step wins. Other bodies jump at once.
void Rigidbody2D::MovePosition(Vector2 position) {
    if (type_ != RigidbodyType2D::Kinematic || !body_) {
        SetPosition(position);
        return;
    }
    moving_ = true;
    moveTarget_ = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (type_ != RigidbodyType2D::Kinematic || !body_) {
        SetRotation(degrees);
        return;
    }
    turning_ = true;
    turnTarget_ = degrees;
}

// ResetMassData derives mass, centre and inertia from the fixtures at density 1, then the inertia
// is scaled to the wanted mass. A 2 by 1 box weighs 2, so with mass_ = 5 its inertia grows by 2.5.
// The centre stays as the shapes give it, and the check avoids dividing by zero.
void Rigidbody2D::ApplyMass() {
    if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    if (data.mass > 0.0f) data.I *= mass_ / data.mass;
    data.mass = mass_;
    body_->SetMassData(&data);
}

}  // namespace engine
