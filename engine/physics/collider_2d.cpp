/*
 * Registers a collider with the current world's physics while it is enabled, and answers questions
 * about its layer, body and shape. Setters only store values; the fixture is not touched here.
 */
#include "engine/physics/collider_2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include "engine/physics/box2d_convert.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/scene_object.h"

namespace engine {

Collider2D::~Collider2D() {
    // Null when not registered, so there is nothing to remove then.
    if (physics_) physics_->Remove(*this);
}

void Collider2D::OnEnable() {
    // A new count marks contact events captured under an earlier enable as stale.
    ++enableCount_;
    World::Current().Service<PhysicsWorld>().Add(*this);
}

void Collider2D::OnDisable() {
    if (physics_) physics_->Remove(*this);
}

void Collider2D::SetIsTrigger(bool trigger) { isTrigger_ = trigger; }
void Collider2D::SetMaterial(PhysicsMaterial2D material) { material_ = material; }
void Collider2D::SetOffset(Vector2 offset) { offset_ = offset; }

int Collider2D::Layer() const { return ownLayer_ >= 0 ? ownLayer_ : GetSceneObject().Layer(); }
// Any negative layer is stored as -1, meaning the object's layer applies.
void Collider2D::SetLayer(int layer) { ownLayer_ = layer < 0 ? -1 : layer; }
void Collider2D::ClearLayer() { ownLayer_ = -1; }

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
        for (Rigidbody2D* body : t->Owner().GetComponents<Rigidbody2D>()) {
            // Components without a live Box2D body are passed over, and the search goes on
            // upwards.
            if (body->Body()) return body;
        }
    }
    return nullptr;
}

// False while there is no fixture.
bool Collider2D::OverlapPoint(Vector2 point) const { return fixture_ && fixture_->TestPoint(physics::ToB2(point)); }

void CircleCollider2D::SetRadius(float radius) { radius_ = radius; }
void BoxCollider2D::SetSize(Vector2 size) { size_ = size; }

}  // namespace engine
