/*
 * Owns the Box2D world and keeps it in step with the registered components. Registering a collider
 * only lists it; its body and fixture appear at the next Synchronize, which both Step and the
 * point queries run first. Step then moves the simulation and copies poses back to the transforms.
 * Contacts gathered along the way wait in the collector until the later Contacts stage delivers
 * them. Links run both ways, from component to Box2D object and back through user data, so
 * whatever destroys one side must clear the other.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cassert>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "engine/core/time.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/contact_collector.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/scene_object.h"

namespace engine {

using physics::FromB2;
using physics::ToB2;
using physics::ToDegrees;
using physics::ToRadians;
using physics::ZDegrees;

namespace {

// Box2D's solver iterations per step.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

}  // namespace

PhysicsWorld::PhysicsWorld(World& world)
    : world_(world),
      settings_(PhysicsSettings2D::LoadOrDefault()),
      b2world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))),
      contacts_(std::make_unique<ContactCollector>()) {
    // Box2D keeps a bare pointer and does not own the listener; the destructor takes it back.
    b2world_->SetContactListener(contacts_.get());
    // Bodies at rest stay awake: a sleeping body would miss the triggers it is teleported into.
    b2world_->SetAllowSleeping(false);
    stepHook_ = world_.AddHook(FrameStage::PhysicsStep, HookOrder::Physics, [this] { Step(Time::FixedDeltaTime()); });
    contactsHook_ = world_.AddHook(FrameStage::Contacts, HookOrder::ContactCalls, [this] { DeliverContacts(); });
}

// The hooks hold this, so they go first. Members are destroyed in reverse order, so contacts_ goes
// before b2world_; the listener is detached to leave no pointer to it.
PhysicsWorld::~PhysicsWorld() {
    world_.RemoveHook(stepHook_);
    world_.RemoveHook(contactsHook_);
    b2world_->SetContactListener(nullptr);
    // Components outliving the world (held elsewhere) must not reach into it.
    for (Collider2D* collider : colliders_) {
        // With physics_ null, a later Remove from the component is skipped. The Box2D objects
        // themselves are freed with b2world_.
        collider->physics_ = nullptr;
        collider->fixture_ = nullptr;
        collider->ownBody_ = nullptr;
    }
    for (Rigidbody2D* body : bodies_) {
        body->physics_ = nullptr;
        body->body_ = nullptr;
    }
}

PhysicsWorld& PhysicsWorld::Current() { return World::Current().Service<PhysicsWorld>(); }

// Nothing reaches Box2D here: the next Synchronize compares each fixture's filter with the new
// matrix and updates those that differ.
void PhysicsWorld::SetSettings(PhysicsSettings2D settings) { settings_ = std::move(settings); }

// The body starts without fixtures; the next Synchronize moves colliders onto it. A second call
// does nothing while physics_ is set.
void PhysicsWorld::Add(Rigidbody2D& body) {
    if (body.physics_) return;
    Transform& transform = body.GetTransform();
    b2BodyDef def;
    switch (body.type_) {
        case RigidbodyType2D::Dynamic: def.type = b2_dynamicBody; break;
        case RigidbodyType2D::Kinematic: def.type = b2_kinematicBody; break;
        case RigidbodyType2D::Static: def.type = b2_staticBody; break;
    }
    // Recording the starting pose keeps the first FollowTransform from treating it as a teleport.
    body.syncedPosition_ = transform.Position();
    body.syncedAngle_ = ZDegrees(transform);
    def.position = ToB2(body.syncedPosition_.XY());
    def.angle = ToRadians(body.syncedAngle_);
    def.linearVelocity = ToB2(body.velocity_);
    def.angularVelocity = ToRadians(body.angularVelocity_);
    def.enabled = body.simulated_;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&body);
    body.body_ = b2world_->CreateBody(&def);
    body.physics_ = this;
    // A move asked for before the body was last removed must not run now.
    body.moving_ = body.turning_ = false;
    bodies_.push_back(&body);
    massDirty_.push_back(&body);
}

void PhysicsWorld::Remove(Rigidbody2D& body) {
    if (body.physics_ != this) return;
    // Saved before the body is destroyed, so that enabling the component again resumes with the
    // same velocities through Add.
    body.velocity_ = FromB2(body.body_->GetLinearVelocity());
    body.angularVelocity_ = ToDegrees(body.body_->GetAngularVelocity());
    // The colliders on it attach elsewhere at the next synchronisation.
    for (b2Fixture* fixture = body.body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        // DestroyBody frees these fixtures. A collider left with null gets a new one at the next
        // Synchronize.
        reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer)->fixture_ = nullptr;
    }
    b2world_->DestroyBody(body.body_);  // ends its contacts, which are collected
    body.body_ = nullptr;
    body.physics_ = nullptr;
    std::erase(bodies_, &body);
    // The component may be in its destructor, so RefreshMass must not find it in the list.
    std::erase(massDirty_, &body);
}

void PhysicsWorld::Add(Collider2D& collider) {
    if (collider.physics_) return;
    collider.physics_ = this;
    colliders_.push_back(&collider);
}

void PhysicsWorld::Remove(Collider2D& collider) {
    if (collider.physics_ != this) return;
    RemoveFixture(collider);
    if (collider.ownBody_) b2world_->DestroyBody(collider.ownBody_);
    collider.ownBody_ = nullptr;
    collider.physics_ = nullptr;
    std::erase(colliders_, &collider);
}

// The body is read before the fixture is freed, and fixture_ is cleared before DestroyFixture,
// because that call runs EndContact before it returns.
void PhysicsWorld::RemoveFixture(Collider2D& collider) {
    if (!collider.fixture_) return;
    b2Body* body = collider.fixture_->GetBody();
    b2Fixture* fixture = collider.fixture_;
    collider.fixture_ = nullptr;
    body->DestroyFixture(fixture);  // ends its contacts, which are collected
    if (auto* owner = reinterpret_cast<Rigidbody2D*>(body->GetUserData().pointer)) massDirty_.push_back(owner);
}

// unique drops only neighbouring duplicates, hence the sort: [B, A, B] becomes [A, B, B], then [A,
// B], and each body is weighed once.
void PhysicsWorld::RefreshMass() {
    std::sort(massDirty_.begin(), massDirty_.end());
    massDirty_.erase(std::unique(massDirty_.begin(), massDirty_.end()), massDirty_.end());
    for (Rigidbody2D* body : massDirty_) body->ApplyMass();
    massDirty_.clear();
}

void PhysicsWorld::Step(float deltaSeconds) {
    // The moves below divide by the delta. Returning here also leaves pending moves waiting for
    // the next real step.
    if (deltaSeconds <= 0.0f) return;
    Synchronize();
    BeforeStep.Emit(deltaSeconds);
    // Runs after BeforeStep, so a move requested by a handler still counts for this step.
    for (Rigidbody2D* body : bodies_) {
        if (!body->moving_ && !body->turning_) continue;
        if (body->type_ != RigidbodyType2D::Kinematic) {  // switched since the move was asked for
            body->moving_ = body->turning_ = false;
            continue;
        }
        b2Body* b = body->body_;
        // A kinematic move is done by borrowing the velocity for one step. From x = 2 to 3 in 0.02
        // s it becomes 50 units per second, and the old value returns after the step. The saved
        // angular velocity is in radians, unlike angularVelocity_.
        body->resumeVelocity_ = FromB2(b->GetLinearVelocity());
        body->resumeAngularVelocity_ = b->GetAngularVelocity();
        if (body->moving_) b->SetLinearVelocity(ToB2((body->moveTarget_ - FromB2(b->GetPosition())) / deltaSeconds));
        if (body->turning_) b->SetAngularVelocity((ToRadians(body->turnTarget_) - b->GetAngle()) / deltaSeconds);
    }
    b2world_->Step(deltaSeconds, kVelocityIterations, kPositionIterations);
    for (Rigidbody2D* body : bodies_) {
        if (!body->moving_ && !body->turning_) continue;
        if (body->moving_) body->body_->SetLinearVelocity(ToB2(body->resumeVelocity_));
        if (body->turning_) body->body_->SetAngularVelocity(body->resumeAngularVelocity_);
        body->moving_ = body->turning_ = false;
    }
    AfterStep.Emit(deltaSeconds);
    for (Rigidbody2D* body : bodies_) {
        const b2Body* b = body->body_;
        // The step does not move static or disabled bodies, so their transforms are left alone.
        if (b->GetType() == b2_staticBody || !b->IsEnabled()) continue;
        Transform& transform = body->GetTransform();
        const b2Vec2 p = b->GetPosition();
        transform.SetPosition(Vector3(p.x, p.y, transform.Position().z));
        transform.SetRotation(Quaternion::Euler(0.0f, 0.0f, ToDegrees(b->GetAngle())));
        // Read back from the transform instead of the body, so that rounding in the conversion to
        // a quaternion does not look like a teleport at the next sync.
        body->syncedPosition_ = transform.Position();
        body->syncedAngle_ = ZDegrees(transform);
    }
}

void PhysicsWorld::DeliverContacts() { contacts_->Deliver(); }

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vector2 point) { return OverlapPointAll(point, settings_.queryMask); }

Collider2D* PhysicsWorld::OverlapPoint(Vector2 point) { return OverlapPoint(point, settings_.queryMask); }

Collider2D* PhysicsWorld::OverlapPoint(Vector2 point, LayerMask mask) {
    const auto found = OverlapPointAll(point, mask);
    return found.empty() ? nullptr : found.front();
}

// Synchronises first, so it must not be called while Box2D is stepping. Bodies that are not
// simulated have no place in the broad-phase, so their colliders are not found.
std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vector2 point, LayerMask mask) {
    Synchronize();
    struct Query final : b2QueryCallback {
        b2Vec2 point;
        LayerMask mask;
        std::vector<Collider2D*> found;
        bool ReportFixture(b2Fixture* fixture) override {
            auto* collider = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
            const int layer = collider->Layer();
            // The broad-phase reports padded bounding boxes, so TestPoint makes the exact test.
            // The layer check must precede the shift, which is undefined for a negative count.
            if (CollisionMatrix::IsValidLayer(layer) && (mask >> layer & 1u) && fixture->TestPoint(point)) {
                found.push_back(collider);
            }
            return true;
        }
    } query;
    query.point = ToB2(point);
    query.mask = mask;
    b2AABB box;
    box.lowerBound = query.point;
    box.upperBound = query.point;
    b2world_->QueryAABB(&query, box);
    // The tree reports in no useful order; sorting by id makes the result repeatable and gives
    // OverlapPoint its front element.
    std::sort(query.found.begin(), query.found.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->InstanceId() < b->InstanceId(); });
    // A member of a local object is not moved implicitly on return; without std::move the vector
    // would be copied.
    return std::move(query.found);
}

}  // namespace engine
