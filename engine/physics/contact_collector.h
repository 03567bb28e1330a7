#pragma once
// Collects Box2D's begin and end of contacts, during a step or during any change that ends
// contacts (a disable, a type switch, a destroyed body), and turns them into contact calls
// when delivered. Keeps the set of trigger overlaps that the stay calls come from.
// Internal to the physics layer.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <box2d/b2_world_callbacks.h>

#include "engine/core/vector.h"
#include "engine/physics/contact_2d.h"

namespace engine {

class ContactCollector final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // Sends what was collected, then the stays of every overlap; contacts ended by the calls
    // themselves go out in the same pass.
    void Deliver();

private:
    enum class Kind { CollisionEnter, CollisionExit, TriggerEnter, TriggerStay, TriggerExit };
    // One side of a contact, as it was when the contact began or ended.
    struct Side {
        Ref<Collider2D> collider;
        std::uint64_t enableCount = 0;
        Ref<Rigidbody2D> body;
        Ref<SceneObject> object;
        Ref<SceneObject> bodyObject;
        std::string tag;
        int layer = 0;
        Vector2 velocity;  // at the first contact point
    };
    struct Event {
        Kind kind;
        Side a;
        Side b;
        std::vector<Vector2> points;
    };
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;

    static Side SideOf(b2Fixture* fixture, const std::vector<Vector2>& points);
    static PairKey KeyOf(b2Contact* contact);
    void Drain();
    static void Send(Kind kind, const Side& self, const Side& other, const std::vector<Vector2>& points);

    std::vector<Event> pending_;
    // Live trigger overlaps by collider ids; a fixture leaves here (EndContact) before it is freed.
    std::map<PairKey, std::pair<b2Fixture*, b2Fixture*>> overlaps_;
};

}  // namespace engine
