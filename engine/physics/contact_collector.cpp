/*
 * Turns Box2D's begin and end callbacks into queued events and later hands each event to the
 * listeners of both sides. Nothing is called from inside the callbacks; they only capture a
 * snapshot of each side. Pairs with a sensor are also kept in a map while they overlap, and stay
 * calls are made from that map. Deliver belongs after the step, when listeners may change bodies
 * and colliders.
 */
#include "engine/physics/contact_collector.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/guard.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

Collider2D* ColliderOf(b2Fixture* fixture) {
    // Callers use the result unchecked, so every fixture must carry its collider in its user data.
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

bool CanReceive(const SceneObject* object) {
    return object && object->ActiveInHierarchy() && !object->IsDestroyPending();
}

}  // namespace

// Captures one side at the moment of the contact, so that its tag, layer and velocity can still be
// reported after the object has changed or gone.
ContactCollector::Side ContactCollector::SideOf(b2Fixture* fixture, const std::vector<Vector2>& points) {
    Side side;
    Collider2D* collider = ColliderOf(fixture);
    side.collider = collider;
    side.enableCount = collider->EnableCount();
    side.object = &collider->GetSceneObject();
    side.tag = collider->GetSceneObject().Tag();
    side.layer = collider->Layer();
    b2Body* body = fixture->GetBody();
    // A static collider's own body carries no Rigidbody2D, which leaves the body fields empty.
    if (auto* owner = reinterpret_cast<Rigidbody2D*>(body->GetUserData().pointer)) {
        side.body = owner;
        side.bodyObject = &owner->GetSceneObject();
    }
    if (!points.empty()) {
        // Velocity is taken at the first point, so a body's spin counts too.
        const b2Vec2 v = body->GetLinearVelocityFromWorldPoint(b2Vec2(points.front().x, points.front().y));
        side.velocity = Vector2(v.x, v.y);
    }
    return side;
}

ContactCollector::PairKey ContactCollector::KeyOf(b2Contact* contact) {
    const std::uint64_t a = ColliderOf(contact->GetFixtureA())->InstanceId();
    const std::uint64_t b = ColliderOf(contact->GetFixtureB())->InstanceId();
    // The smaller id goes first, so ids 9 and 4 give {4, 9} whichever fixture Box2D calls A, and
    // the end finds the entry the begin made.
    return a < b ? PairKey{a, b} : PairKey{b, a};
}

void ContactCollector::BeginContact(b2Contact* contact) {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    if (a->IsSensor() || b->IsSensor()) {
        overlaps_[KeyOf(contact)] = {a, b};
        pending_.push_back({Kind::TriggerEnter, SideOf(a, {}), SideOf(b, {}), {}});
        return;
    }
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    std::vector<Vector2> points;
    // Only the first pointCount entries of the world manifold are filled in.
    for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
        points.emplace_back(manifold.points[i].x, manifold.points[i].y);
    }
    // Braced initialisers run left to right, so both sides read the points before they are moved
    // away.
    pending_.push_back({Kind::CollisionEnter, SideOf(a, points), SideOf(b, points), std::move(points)});
}

void ContactCollector::EndContact(b2Contact* contact) {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    if (a->IsSensor() || b->IsSensor()) {
        overlaps_.erase(KeyOf(contact));
        pending_.push_back({Kind::TriggerExit, SideOf(a, {}), SideOf(b, {}), {}});
        return;
    }
    pending_.push_back({Kind::CollisionExit, SideOf(a, {}), SideOf(b, {}), {}});
}

// Enters and exits from the step go out first, so an overlap that began in it gets its enter
// before its first stay.
void ContactCollector::Deliver() {
    Drain();
    // The overlaps as they stand; a stay call may end others (their exits follow below).
    std::vector<std::pair<PairKey, std::pair<b2Fixture*, b2Fixture*>>> staying(overlaps_.begin(), overlaps_.end());
    for (const auto& [key, fixtures] : staying) {
        // An earlier stay call may have ended this overlap, and its fixture pointers may then be
        // dangling.
        if (!overlaps_.contains(key)) continue;
        const Side a = SideOf(fixtures.first, {});
        const Side b = SideOf(fixtures.second, {});
        Send(Kind::TriggerStay, a, b, {});
        // The first side's call may have ended the overlap as well; the other side then gets no
        // stay.
        if (!overlaps_.contains(key)) continue;
        Send(Kind::TriggerStay, b, a, {});
    }
    // Sends the exits caused by the stay calls within this same pass.
    Drain();
}

void ContactCollector::Drain() {
    // Calls may end contacts, which appends to the list while it is walked.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        // A copy, because an event appended by a listener may reallocate the list.
        const Event event = pending_[i];
        Send(event.kind, event.a, event.b, event.points);
        Send(event.kind, event.b, event.a, event.points);
    }
    pending_.clear();
}

// Tells one side about the other; callers swap the sides for the second call. A contact seen at
// enable count 1 is dropped once the collider is disabled and enabled again, making it 2. A
// collider already destroyed passes the check, so its body's object can still hear the exit.
void ContactCollector::Send(Kind kind, const Side& self, const Side& other, const std::vector<Vector2>& points) {
    // A collider enabled again since the contact was seen has moved on from it.
    if (Collider2D* collider = self.collider.Get(); collider && collider->EnableCount() != self.enableCount) return;
    Contact2D contact;
    contact.collider = other.collider;
    contact.otherCollider = self.collider;
    contact.rigidbody = other.body;
    contact.gameObject = other.object;
    contact.tag = other.tag;
    contact.layer = other.layer;
    contact.contacts = points;
    // With the other side at (3, 0) and this one at (1, 0) it is (2, 0); the opposite call gets
    // (-2, 0).
    contact.relativeVelocity = other.velocity - self.velocity;

    SceneObject* receivers[] = {self.object.Get(), self.bodyObject.Get()};
    // When collider and body share an object, its listeners would otherwise hear the contact
    // twice.
    if (receivers[1] == receivers[0]) receivers[1] = nullptr;
    for (SceneObject* object : receivers) {
        if (!CanReceive(object)) continue;
        const auto components = object->Components();  // calls may add or remove components
        for (const auto& component : components) {
            auto* listener = dynamic_cast<ContactListener2D*>(component.get());
            // Checked again for each component, since the previous listener may have deactivated
            // the object or disabled this component.
            if (!listener || !CanReceive(object) || !component->IsActiveAndEnabled() || component->IsDestroyPending()) continue;
            CallGuarded(object, [&] {
                switch (kind) {
                    case Kind::CollisionEnter: listener->OnCollisionEnter2D(contact); break;
                    case Kind::CollisionExit: listener->OnCollisionExit2D(contact); break;
                    case Kind::TriggerEnter: listener->OnTriggerEnter2D(contact); break;
                    case Kind::TriggerStay: listener->OnTriggerStay2D(contact); break;
                    case Kind::TriggerExit: listener->OnTriggerExit2D(contact); break;
                }
            });
        }
    }
}

}  // namespace engine
