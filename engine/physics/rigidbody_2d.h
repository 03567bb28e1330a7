#pragma once
// A 2D rigid body over Box2D, moved by the physics steps of its World (zero gravity).
// The body exists while the component is enabled on an active object; it starts at the
// object's pose. After each step the object's transform follows the body (position x, y and
// the z angle; z is kept). Writing the transform between steps teleports the body at the next
// step. Colliders on this object and on its descendants (down to the next body) attach to it.
// Setters work at any time outside a physics step, with or without a live body: values set
// while there is none are kept for it. Units: metres, seconds, degrees.

#include "engine/core/vector.h"
#include "engine/scene/component.h"

class b2Body;

namespace engine {

class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
// Force: continuous, over the next step (cleared after it). Impulse: an instant change of momentum.
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return type_; }
    // Switching keeps position and velocity; a static body stops. Contacts of the body end
    // (exit calls follow) and begin again on the next step where they still touch.
    void SetBodyType(RigidbodyType2D type);
    bool IsKinematic() const { return type_ == RigidbodyType2D::Kinematic; }

    // Where the body is, or where a transform write since the last step is about to put it.
    Vector2 Position() const;
    // Teleports the body and its object at once (no sweep: it does not collide on the way).
    void SetPosition(Vector2 position);
    float Rotation() const;  // degrees, counter-clockwise, not wrapped
    void SetRotation(float degrees);
    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    float AngularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);

    // The body's mass in kilograms, spread over its solid colliders' shapes (triggers weigh
    // nothing; default 1).
    float Mass() const { return mass_; }
    void SetMass(float mass);

    // A body that is not simulated stays where it is, touches nothing and gets no contacts.
    bool Simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    // Through the centre of mass, in world axes; the relative forms take body axes.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddRelativeForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    // Kinematic bodies: reach the position (rotation) at the end of the next step, moving
    // through it so that they push what is in the way; then they go on with their own
    // velocity. Other types teleport, as SetPosition (SetRotation).
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    // Internal to the physics layer.
    b2Body* Body() const { return body_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    // Spreads mass_ over the shapes (Box2D would make it density times area).
    void ApplyMass();

    PhysicsWorld* physics_ = nullptr;  // while registered
    b2Body* body_ = nullptr;
    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float mass_ = 1.0f;
    bool simulated_ = true;
    // Kept while there is no body; written back when the body goes.
    Vector2 velocity_;
    float angularVelocity_ = 0.0f;  // degrees per second
    // The pose last written to (or read from) the transform, to see teleports.
    Vector3 syncedPosition_;
    float syncedAngle_ = 0.0f;  // degrees
    // A pending kinematic move, and the velocity to go on with after it.
    bool moving_ = false;
    bool turning_ = false;
    Vector2 moveTarget_;
    float turnTarget_ = 0.0f;  // degrees
    Vector2 resumeVelocity_;
    float resumeAngularVelocity_ = 0.0f;  // radians per second
};

}  // namespace engine
