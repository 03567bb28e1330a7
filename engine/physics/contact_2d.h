#pragma once
// Contact calls. A component that implements ContactListener2D hears the contacts of the
// colliders on its own object and, for a body, of every collider attached to that body.
//
// When: contacts are collected during a physics step and delivered right after it (the
// Contacts stage of each fixed step), in the order they began or ended; then every trigger
// overlap that lasts gets its stay call. Per pair and side:
//   OnCollisionEnter2D  the step two solid colliders start touching
//   OnCollisionExit2D   the step they stop touching, or when either is disabled or destroyed
//   OnTriggerEnter2D    the step a trigger starts overlapping another collider
//   OnTriggerStay2D     every step of the overlap, the first one included (after the enter)
//   OnTriggerExit2D     once, when the overlap ends, or when either side is disabled or destroyed
// A call is skipped when the listener's object was destroyed or deactivated since, or when the
// listener is disabled. Calls run outside the physics step, so they may change anything:
// despawn, switch body types, enable, teleport, create or destroy bodies and colliders.
// Contacts ended by those changes are delivered in the same pass.

#include <string>
#include <vector>

#include "engine/core/vector.h"
#include "engine/scene/object.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class SceneObject;

struct Contact2D {
    Ref<Collider2D> collider;       // the other side's collider (empty once it is destroyed)
    Ref<Collider2D> otherCollider;  // this side's collider
    Ref<Rigidbody2D> rigidbody;     // the other side's body (empty for a collider without one)
    Ref<SceneObject> gameObject;    // the other side's object
    std::string tag;                // the other object's tag and its collider's layer, as they
    int layer = 0;                  // were when the contact was seen
    std::vector<Vector2> contacts;  // world points of a solid contact's enter; empty otherwise
    Vector2 relativeVelocity;       // other minus this at the first point, before the bounce

    // The first contact point, or the zero vector when there is none.
    Vector2 FirstPoint() const { return contacts.empty() ? Vector2::Zero() : contacts.front(); }
};

class ContactListener2D {
public:
    virtual ~ContactListener2D() = default;
    virtual void OnCollisionEnter2D(const Contact2D& /*contact*/) {}
    virtual void OnCollisionExit2D(const Contact2D& /*contact*/) {}
    virtual void OnTriggerEnter2D(const Contact2D& /*contact*/) {}
    virtual void OnTriggerStay2D(const Contact2D& /*contact*/) {}
    virtual void OnTriggerExit2D(const Contact2D& /*contact*/) {}
};

}  // namespace engine
