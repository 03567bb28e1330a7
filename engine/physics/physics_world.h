#pragma once
// The World's 2D physics, a World service (World::Service<PhysicsWorld>(), made when the first
// body or collider is enabled). Zero gravity; one Box2D step per fixed step of the frame
// (0.02 s of scaled time, none while the time scale is 0):
//   FixedUpdate of components -> PhysicsStep: Step() -> Contacts: DeliverContacts()
// Step() brings Box2D up to date with the components (teleports, attachments, shapes, layers),
// emits BeforeStep, steps, emits AfterStep and writes the bodies' poses to their transforms.
// Queries bring Box2D up to date first, so they see objects made since the last step.
// Box2D is never called back into from game code: game code runs only outside the step.

#include <memory>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/vector.h"
#include "engine/physics/physics_settings.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

class b2Body;
class b2World;
struct b2Filter;

namespace engine {

class Collider2D;
class ContactCollector;
class Rigidbody2D;

class PhysicsWorld {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current World's physics.
    static PhysicsWorld& Current();

    // Replaces the layers and matrix (read from "Physics2DSettings" at creation). Pairs that
    // no longer touch end their contacts at the next step.
    void SetSettings(PhysicsSettings2D settings);
    const PhysicsSettings2D& Settings() const { return settings_; }

    // Every collider (triggers included) whose shape holds the world point and whose layer is
    // in the mask, oldest collider first. The default mask is the settings' query mask.
    std::vector<Collider2D*> OverlapPointAll(Vector2 point);
    std::vector<Collider2D*> OverlapPointAll(Vector2 point, LayerMask mask);
    Collider2D* OverlapPoint(Vector2 point);
    Collider2D* OverlapPoint(Vector2 point, LayerMask mask);

    // One step of `deltaSeconds`, as the PhysicsStep stage runs it with the fixed delta.
    void Step(float deltaSeconds);
    // Sends the contact calls collected since the last delivery (the Contacts stage).
    void DeliverContacts();

    // Around each Box2D step, with its delta: after the components are synchronised, and
    // before the transforms are written. Time control records and replays bodies here.
    Signal<float> BeforeStep;
    Signal<float> AfterStep;

    // Internal to the physics layer: components register while enabled.
    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    // Brings Box2D up to date with the components.
    void Synchronize();

private:
    // Teleports the body to its transform when the transform was written since the last sync.
    static void FollowTransform(b2Body& body, const Transform& transform, Vector3& syncedPosition, float& syncedAngle);
    void SynchronizeCollider(Collider2D& collider);
    // The category and mask of the collider's layer; a layer outside 0..15 is reported once.
    b2Filter FilterOf(Collider2D& collider) const;
    void BuildFixture(Collider2D& collider, b2Body& body);
    void RemoveFixture(Collider2D& collider);
    void RefreshMass();

    World& world_;
    World::HookId stepHook_;
    World::HookId contactsHook_;
    PhysicsSettings2D settings_;
    std::unique_ptr<b2World> b2world_;
    std::unique_ptr<ContactCollector> contacts_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    // Bodies whose fixtures changed; their mass is spread anew.
    std::vector<Rigidbody2D*> massDirty_;
};

}  // namespace engine
