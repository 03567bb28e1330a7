/*
 * Runs a body forwards while its scale is positive and retraces its recorded path while the scale
 * is zero or negative. The work is split around the physics step: BeforeStep picks the mode and
 * prepares the body, then AfterStep records where a forward step took it. StartRewind and Resume
 * are the two transitions. Both depend on appliedScale_, which stays positive because zero and
 * negative scales are not stored in it, so dividing a real velocity by it gives the local one.
 */
#include "engine/timecontrol/motion_recorder_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "engine/timecontrol/local_time_scale.h"

namespace engine {

Rigidbody2D* MotionRecorder2D::Body() const { return GetSceneObject().GetComponent<Rigidbody2D>(); }

float MotionRecorder2D::Scale() const { return LocalTimeScale::Of(GetSceneObject()); }

void MotionRecorder2D::OnEnable() {
    // N steps have N + 1 end points, hence the extra snapshot: 1 second at a step of 0.25 gives 4
    // steps and room for 5 snapshots.
    const float steps = std::ceil(std::max(recordSeconds, 0.0f) / Time::FixedDeltaTime());
    history_.SetCapacity(static_cast<std::size_t>(steps) + 1);
    clock_ = cursor_ = 0.0f;
    PhysicsWorld& physics = PhysicsWorld::Current();
    beforeStep_ = physics.BeforeStep.Connect([this](float delta) { BeforeStep(delta); });
    afterStep_ = physics.AfterStep.Connect([this](float delta) { AfterStep(delta); });
}

void MotionRecorder2D::OnDisable() {
    beforeStep_.Disconnect();
    afterStep_.Disconnect();
    // The current scale may be zero or negative here, so the body is released at the last positive
    // scale instead.
    if (Rigidbody2D* body = Body(); body && rewinding_) Resume(*body, appliedScale_);
    rewinding_ = false;
}

Vector2 MotionRecorder2D::Velocity() const {
    // The body's real velocity is zeroed during a rewind, so the stored one has to answer.
    if (rewinding_) return localVelocity_;
    const Rigidbody2D* body = Body();
    return body ? body->Velocity() / appliedScale_ : Vector2::Zero();
}

void MotionRecorder2D::SetVelocity(Vector2 localVelocity) {
    Rigidbody2D* body = Body();
    if (rewinding_ || !body) {
        localVelocity_ = localVelocity;
        return;
    }
    // Rescaling first brings the spin to the same scale as the new velocity. At a scale of zero or
    // below, the value is written against the old appliedScale_, which StartRewind divides out
    // again.
    if (const float scale = Scale(); scale > 0.0f) Rescale(scale);
    body->SetVelocity(localVelocity * appliedScale_);
}

float MotionRecorder2D::AngularVelocity() const {
    if (rewinding_) return localAngularVelocity_;
    const Rigidbody2D* body = Body();
    return body ? body->AngularVelocity() / appliedScale_ : 0.0f;
}

void MotionRecorder2D::SetAngularVelocity(float localDegreesPerSecond) {
    Rigidbody2D* body = Body();
    if (rewinding_ || !body) {
        localAngularVelocity_ = localDegreesPerSecond;
        return;
    }
    if (const float scale = Scale(); scale > 0.0f) Rescale(scale);
    body->SetAngularVelocity(localDegreesPerSecond * appliedScale_);
}

float MotionRecorder2D::RecordedSeconds() const {
    return history_.Size() < 2 ? 0.0f : history_.Newest().time - history_.Oldest().time;
}

void MotionRecorder2D::Reset() {
    history_.Clear();
    clock_ = cursor_ = 0.0f;
}

void MotionRecorder2D::Rescale(float scale) {
    if (scale == appliedScale_) return;
    if (Rigidbody2D* body = Body()) {
        // Going from scale 0.5 to 2 gives a factor of 4, so a real speed of 3 (local 6) becomes
        // 12.
        const float factor = scale / appliedScale_;
        body->SetVelocity(body->Velocity() * factor);
        body->SetAngularVelocity(body->AngularVelocity() * factor);
    }
    appliedScale_ = scale;
}

void MotionRecorder2D::BeforeStep(float deltaSeconds) {
    Rigidbody2D* body = Body();
    if (!body || !IsActiveAndEnabled()) return;
    const float scale = Scale();
    if (scale > 0.0f) {
        if (rewinding_) Resume(*body, scale);
        else Rescale(scale);
        if (history_.Empty()) RecordNow(*body);  // where the recording starts from
        return;
    }
    // Comes before the zero check, so a scale of 0 also freezes the body as kinematic.
    if (!rewinding_) StartRewind(*body);
    if (scale == 0.0f || history_.Empty()) return;
    // The scale is negative here, so the cursor moves back: from 2.0 with a step of 0.02 at scale
    // -2 it reaches 1.96. It stops at the oldest snapshot.
    cursor_ = std::max(cursor_ + deltaSeconds * scale, history_.Oldest().time);
    const MotionSnapshot state = history_.Sample(cursor_);
    body->MovePosition(state.position);
    body->MoveRotation(state.rotation);
    localVelocity_ = state.velocity;
    localAngularVelocity_ = state.angularVelocity;
}

void MotionRecorder2D::AfterStep(float deltaSeconds) {
    Rigidbody2D* body = Body();
    if (!body || rewinding_ || !IsActiveAndEnabled()) return;
    // Uses the scale the step was run with, since the object's own scale may have changed during
    // the step.
    clock_ += deltaSeconds * appliedScale_;
    RecordNow(*body);
}

void MotionRecorder2D::StartRewind(Rigidbody2D& body) {
    // Velocities and body type must be saved before the lines below overwrite them.
    localVelocity_ = body.Velocity() / appliedScale_;
    localAngularVelocity_ = body.AngularVelocity() / appliedScale_;
    typeBeforeRewind_ = body.BodyType();
    body.SetBodyType(RigidbodyType2D::Kinematic);
    body.SetVelocity(Vector2::Zero());
    body.SetAngularVelocity(0.0f);
    cursor_ = clock_;
    rewinding_ = true;
}

void MotionRecorder2D::Resume(Rigidbody2D& body, float scale) {
    // Dropping the snapshots past the cursor and moving the clock back to it keeps later
    // recordings in time order.
    history_.TruncateAfter(cursor_);
    clock_ = cursor_;
    rewinding_ = false;
    body.SetBodyType(typeBeforeRewind_);
    appliedScale_ = scale;
    body.SetVelocity(localVelocity_ * scale);
    body.SetAngularVelocity(localAngularVelocity_ * scale);
}

void MotionRecorder2D::RecordNow(const Rigidbody2D& body) {
    // Velocities are stored in local terms so that a rewind can resume at another scale: real 3 at
    // scale 0.5 is kept as 6 and comes back as 12 at scale 2.
    history_.Record({clock_, body.Position(), body.Rotation(), body.Velocity() / appliedScale_,
                     body.AngularVelocity() / appliedScale_});
}

}  // namespace engine
