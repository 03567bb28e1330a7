// PhysicsWorld: bringing Box2D up to date with the components before a step or a query.

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include "engine/core/log.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/scene_object.h"

namespace engine {

using physics::ToB2;
using physics::ToRadians;
using physics::ZDegrees;

namespace {

// Box2D cannot weigh a shape without area; a shape scaled to nothing keeps this much.
constexpr float kMinimumExtent = 1e-3f;

// The tolerance is absolute up to 1 and grows with the size of a beyond that: 0.00001 at 0.5, but
// 0.02 at 2000, where floats are coarser.
bool Near(float a, float b) { return std::abs(a - b) <= 1e-5f * std::max(1.0f, std::abs(a)); }
bool Near(Vector2 a, Vector2 b) { return Near(a.x, b.x) && Near(a.y, b.y); }

Vector2 Rotate(Vector2 v, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The shape in the frame of the body it goes on: its own object's frame, or that of the
// body's object when the collider sits below it.
Collider2D::Built ShapeIn(const Collider2D& collider, const Transform* bodyTransform, float radius, Vector2 size) {
    const Transform& transform = collider.GetTransform();
    const Vector3 scale = transform.LossyScale();
    Collider2D::Built built;
    // On the body's own object the body already carries position and rotation, so only the scale
    // is applied and the angle keeps its default. The scale's sign stays in, which mirrors the
    // offset of a flipped object.
    if (!bodyTransform || bodyTransform == &transform) {
        built.center = Vector2(collider.Offset().x * scale.x, collider.Offset().y * scale.y);
    } else {
        const float bodyAngle = ToRadians(ZDegrees(*bodyTransform));
        const Vector3 center = transform.TransformPoint(Vector3(collider.Offset()));
        // Undoes the body's pose to get a local centre. For a body at (10, 0) turned by 90 degrees
        // and a collider centre at (10, 2), the difference (0, 2) turned back by 90 degrees gives
        // (2, 0).
        built.center = Rotate(center.XY() - bodyTransform->Position().XY(), -bodyAngle);
        built.angle = ToRadians(ZDegrees(transform)) - bodyAngle;
    }
    if (collider.GetShape() == Collider2D::Shape::Circle) {
        // A Box2D circle cannot become an ellipse, so the larger scale wins: radius 0.5 at scale
        // (2, -3) gives 1.5.
        const float r = radius * std::max(std::abs(scale.x), std::abs(scale.y));
        built.extents = Vector2(std::max(r, kMinimumExtent), 0.0f);
    } else {
        // SetAsBox takes half sizes, hence the 0.5; the absolute value keeps them positive on
        // flipped objects.
        built.extents = Vector2(std::max(size.x * std::abs(scale.x) * 0.5f, kMinimumExtent),
                                std::max(size.y * std::abs(scale.y) * 0.5f, kMinimumExtent));
    }
    return built;
}

// A null body means the collider sits on its own static body, which has the pose of the collider's
// object. The casts rely on GetShape matching the real class.
Collider2D::Built WantedShape(const Collider2D& collider, const Rigidbody2D* body) {
    const Transform* bodyTransform = body ? &body->GetTransform() : nullptr;
    if (collider.GetShape() == Collider2D::Shape::Circle) {
        return ShapeIn(collider, bodyTransform, static_cast<const CircleCollider2D&>(collider).Radius(), {});
    }
    return ShapeIn(collider, bodyTransform, 0.0f, static_cast<const BoxCollider2D&>(collider).Size());
}

// Compared with a tolerance because the centre of a child collider is recomputed from world poses
// at each sync. Rounding there would otherwise rewrite the shape while nothing had changed.
bool SameShape(const Collider2D::Built& a, const Collider2D::Built& b) {
    return Near(a.center, b.center) && Near(a.angle, b.angle) && Near(a.extents, b.extents);
}

void ShapeFixture(b2Shape& shape, Collider2D::Shape kind, const Collider2D::Built& built) {
    if (kind == Collider2D::Shape::Circle) {
        auto& circle = static_cast<b2CircleShape&>(shape);
        circle.m_p = ToB2(built.center);
        circle.m_radius = built.extents.x;
    } else {
        static_cast<b2PolygonShape&>(shape).SetAsBox(built.extents.x, built.extents.y, ToB2(built.center), built.angle);
    }
}

}  // namespace

// A layer out of range gets category 0 and mask 0, which no other filter accepts. The flag on the
// collider keeps the error from being logged again at each sync.
b2Filter PhysicsWorld::FilterOf(Collider2D& collider) const {
    b2Filter filter;
    const int layer = collider.Layer();
    if (!CollisionMatrix::IsValidLayer(layer) && !collider.badLayerReported_) {
        collider.badLayerReported_ = true;
        Log::Error("The collider of " + collider.GetSceneObject().Name() + " is on layer " + std::to_string(layer) +
                       ", outside 0 to 15: it touches nothing",
                   &collider.GetSceneObject());
    }
    const CollisionMatrix& matrix = settings_.matrix;
    filter.categoryBits = CollisionMatrix::IsValidLayer(layer) ? static_cast<std::uint16_t>(1u << layer) : 0;
    filter.maskBits = matrix.MaskOf(layer);
    return filter;
}

// Bodies take their new poses first, so new fixtures are created on bodies that are already in
// place. Masses come last because the collider pass fills massDirty_. This creates and destroys
// Box2D objects, so it must not run while b2World::Step is running.
void PhysicsWorld::Synchronize() {
    for (Rigidbody2D* body : bodies_) {
        FollowTransform(*body->body_, body->GetTransform(), body->syncedPosition_, body->syncedAngle_);
    }
    // A collider's sync may destroy a body's fixture, never a registered component.
    for (Collider2D* collider : colliders_) SynchronizeCollider(*collider);
    RefreshMass();
}

void PhysicsWorld::FollowTransform(b2Body& body, const Transform& transform, Vector3& syncedPosition, float& syncedAngle) {
    const Vector3 position = transform.Position();
    const float angle = ZDegrees(transform);
    // Compares with the pose recorded at the last sync, not with the body's own pose. Step records
    // the pose it writes to the transform, so simulated motion is not taken for a teleport; only a
    // later write to the transform is.
    if (position == syncedPosition && angle == syncedAngle) return;
    body.SetTransform(ToB2(position.XY()), ToRadians(angle));
    syncedPosition = position;
    syncedAngle = angle;
}

// Picks the Box2D body the collider belongs on, then makes the fixture match. With a rigidbody
// that is the rigidbody's body, which must exist by now; without one it is a static body owned by
// the collider, created on first need.
void PhysicsWorld::SynchronizeCollider(Collider2D& collider) {
    Rigidbody2D* owner = collider.AttachedRigidbody();
    b2Body* body = nullptr;
    if (owner) {
        body = owner->body_;
        if (collider.ownBody_) {
            // The fixture goes before its body: DestroyBody would free it too, but leave fixture_
            // pointing at freed memory.
            RemoveFixture(collider);
            b2world_->DestroyBody(collider.ownBody_);
            collider.ownBody_ = nullptr;
        }
    } else if (collider.ownBody_) {
        body = collider.ownBody_;
        FollowTransform(*body, collider.GetTransform(), collider.syncedPosition_, collider.syncedAngle_);
    } else {
        const Transform& transform = collider.GetTransform();
        collider.syncedPosition_ = transform.Position();
        collider.syncedAngle_ = ZDegrees(transform);
        // User data stays unset on this body. BuildFixture and RemoveFixture read that null as "no
        // rigidbody, no mass to refresh".
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(collider.syncedPosition_.XY());
        def.angle = ToRadians(collider.syncedAngle_);
        body = collider.ownBody_ = b2world_->CreateBody(&def);
    }

    b2Fixture* fixture = collider.fixture_;
    // A Box2D fixture cannot move to another body, and its density was chosen by whether it was a
    // trigger, so either change needs a new one. Removing the old one ends its contacts.
    if (fixture && (fixture->GetBody() != body || fixture->IsSensor() != collider.IsTrigger())) {
        RemoveFixture(collider);
        fixture = nullptr;
    }
    if (!fixture) {
        BuildFixture(collider, *body);
        return;
    }
    const Collider2D::Built wanted = WantedShape(collider, owner);
    if (!SameShape(wanted, collider.built_)) {
        // The shape is edited in place, which keeps the fixture and its contacts instead of ending
        // and restarting them.
        ShapeFixture(*fixture->GetShape(), collider.GetShape(), wanted);
        collider.built_ = wanted;
        body->SetTransform(body->GetPosition(), body->GetAngle());  // the broad-phase learns the new bounds
        if (owner) massDirty_.push_back(owner);
    }
    const b2Filter filter = FilterOf(collider);
    const b2Filter& current = fixture->GetFilterData();
    // SetFilterData makes Box2D filter the fixture's contacts again, so it is called only when the
    // bits differ.
    if (filter.categoryBits != current.categoryBits || filter.maskBits != current.maskBits) fixture->SetFilterData(filter);
    fixture->SetFriction(collider.Material().friction);
    fixture->SetRestitution(collider.Material().bounciness);
}

// Expects the collider to have no fixture, as fixture_ is overwritten. The stored built_ is what
// later syncs compare with to notice a changed shape.
void PhysicsWorld::BuildFixture(Collider2D& collider, b2Body& body) {
    auto* owner = reinterpret_cast<Rigidbody2D*>(body.GetUserData().pointer);
    collider.built_ = WantedShape(collider, owner);
    b2CircleShape circle;
    b2PolygonShape box;
    // Both candidates live in the function's scope because def.shape points at one of them until
    // CreateFixture, which makes its own copy.
    b2Shape& shape = collider.GetShape() == Collider2D::Shape::Circle ? static_cast<b2Shape&>(circle) : box;
    ShapeFixture(shape, collider.GetShape(), collider.built_);
    b2FixtureDef def;
    def.shape = &shape;
    // Triggers weigh nothing: a sensing ring must not move the body's centre of mass.
    def.density = collider.IsTrigger() ? 0.0f : 1.0f;
    def.friction = collider.Material().friction;
    def.restitution = collider.Material().bounciness;
    // Box2D drops the bounce of contacts slower than this threshold; zero lets slow ones bounce
    // too.
    def.restitutionThreshold = 0.0f;
    def.isSensor = collider.IsTrigger();
    def.filter = FilterOf(collider);
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    collider.fixture_ = body.CreateFixture(&def);
    if (owner) massDirty_.push_back(owner);
}

}  // namespace engine
