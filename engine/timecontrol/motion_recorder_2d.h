#pragma once
// Records the motion of its object's Rigidbody2D and plays it backwards, following the
// object's LocalTimeScale (1 without one). Every physics step:
//   scale > 0   the body moves at scale times its local velocity, and its state (position,
//               rotation, local velocity) is recorded at the local time reached, a snapshot per
//               step, keeping at least `recordSeconds` of steps at scale 1
//   scale <= 0  the body turns kinematic and retraces the recording backwards at |scale| local
//               seconds per second, holding at the oldest snapshot (at 0 it holds where it is)
// Going back to a positive scale forgets the rewound future, makes the body what it was and
// gives it the velocity recorded where it stands. Game code reads and writes the velocity
// here in local terms (real = local x scale); while the body stands or rewinds, the local
// velocity is kept (the recorded one where it stands, or the last one written).

#include "engine/core/signal.h"
#include "engine/core/vector.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/component.h"
#include "engine/timecontrol/motion_history.h"

namespace engine {

class MotionRecorder2D : public Component {
public:
    // Designer value: how much is kept, in steps of normal speed. Read when enabled.
    float recordSeconds = 5.0f;

    // The recorded body (the object's own), or nullptr when there is none.
    Rigidbody2D* Body() const;

    Vector2 Velocity() const;
    void SetVelocity(Vector2 localVelocity);
    float AngularVelocity() const;  // degrees per local second
    void SetAngularVelocity(float localDegreesPerSecond);

    bool IsRewinding() const { return rewinding_; }
    // Local seconds between the oldest and newest snapshot (0 with fewer than two).
    float RecordedSeconds() const;
    // Forgets the recording; recording starts again from where the body is.
    void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float Scale() const;
    void BeforeStep(float deltaSeconds);
    void AfterStep(float deltaSeconds);
    // Brings the body's real velocity from the scale it was set for to `scale` (> 0).
    void Rescale(float scale);
    void StartRewind(Rigidbody2D& body);
    void Resume(Rigidbody2D& body, float scale);
    void RecordNow(const Rigidbody2D& body);

    MotionHistory history_;
    Connection beforeStep_;
    Connection afterStep_;
    float clock_ = 0.0f;        // local time of the newest recorded state
    float cursor_ = 0.0f;       // local time being replayed
    float appliedScale_ = 1.0f; // the scale the body's real velocity is set for
    bool rewinding_ = false;
    RigidbodyType2D typeBeforeRewind_ = RigidbodyType2D::Dynamic;
    Vector2 localVelocity_;         // while rewinding
    float localAngularVelocity_ = 0.0f;
};

}  // namespace engine
