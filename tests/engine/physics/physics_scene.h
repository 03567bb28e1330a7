/*
 * Gives tests a world they can fill, step and question in a few calls. Box and Ball create objects
 * with a collider, the ball with a rigidbody as well, and Listen attaches a ContactJournal to one
 * of them. Contact calls that arrive during Steps become lines in the scene's single journal, in
 * the order they are made, so a test can compare order across several listeners or let Count look
 * for one line.
 */
#pragma once
// A headless world with physics for tests: walls, balls and a listener that journals every
// contact call, stepped one fixed step (0.02 s) at a time.

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/collider_2d.h"
#include "engine/physics/contact_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine::testing {

// Writes "<label>.<Call>:<other object's name>" for each contact call.
class ContactJournal : public Component, public ContactListener2D {
public:
    ContactJournal(std::vector<std::string>& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    std::function<void(const Contact2D&)> onCollisionEnter;
    std::function<void(const Contact2D&)> onTriggerEnter;
    std::vector<Contact2D> collisionEnters;

    // The line and the contact are stored before the hook runs, so a hook that looks at the
    // journal already finds this contact in it.
    void OnCollisionEnter2D(const Contact2D& contact) override {
        Note("CollisionEnter", contact);
        collisionEnters.push_back(contact);
        if (onCollisionEnter) onCollisionEnter(contact);
    }
    void OnCollisionExit2D(const Contact2D& contact) override { Note("CollisionExit", contact); }
    void OnTriggerEnter2D(const Contact2D& contact) override {
        Note("TriggerEnter", contact);
        if (onTriggerEnter) onTriggerEnter(contact);
    }
    void OnTriggerStay2D(const Contact2D& contact) override { Note("TriggerStay", contact); }
    void OnTriggerExit2D(const Contact2D& contact) override { Note("TriggerExit", contact); }

private:
    // A listener labelled "ball" that meets "Left" gives "ball.CollisionEnter:Left"; a contact
    // without an object gives "?" in place of the name.
    void Note(const char* call, const Contact2D& contact) {
        journal_.push_back(label_ + "." + call + ":" + (contact.gameObject ? contact.gameObject->Name() : "?"));
    }
    std::vector<std::string>& journal_;
    std::string label_;
};

struct PhysicsScene {
    World world;
    // Bound from `world`, so it has to stay declared after it: members are initialised in the
    // order of declaration.
    PhysicsWorld& physics = world.Service<PhysicsWorld>();
    std::vector<std::string> journal;

    // Every layer touches every other unless a test says otherwise.
    PhysicsScene() { physics.SetSettings({}); }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.Step(0.02f);
    }

    // The collider's own size is left alone and the object's scale carries `size`. There is no
    // rigidbody here, so the box is static.
    SceneObject& Box(const std::string& name, Vector2 center, Vector2 size, PhysicsMaterial2D material = {}) {
        SceneObject& object = world.CreateObject(name);
        object.SetTag("Wall");
        object.GetTransform().SetPosition(center);
        object.GetTransform().SetLocalScale(Vector3(size.x, size.y, 0.0f));
        object.AddComponent<BoxCollider2D>()->SetMaterial(material);
        return object;
    }

    // Four walls whose inner faces are the edges of a `width` x `height` field around the origin.
    void Walls(float width, float height, PhysicsMaterial2D material = {}) {
        // For a width of 5.625 the right wall is centred at 2.8125 + 2 = 4.8125, which puts its
        // inner face at 2.8125. Top and bottom are two thicknesses wider than the field, so they
        // close the corners.
        const float d = 4.0f;
        Box("Right", {width / 2 + d / 2, 0}, {d, height}, material);
        Box("Left", {-width / 2 - d / 2, 0}, {d, height}, material);
        Box("Top", {0, height / 2 + d / 2}, {width + 2 * d, d}, material);
        Box("Bottom", {0, -height / 2 - d / 2}, {width + 2 * d, d}, material);
    }

    Rigidbody2D& Ball(const std::string& name, Vector2 position, Vector2 velocity, float radius = 0.5f,
                      PhysicsMaterial2D material = {}) {
        SceneObject& object = world.CreateObject(name);
        object.GetTransform().SetPosition(position);
        auto* body = object.AddComponent<Rigidbody2D>();
        body->SetVelocity(velocity);
        auto* circle = object.AddComponent<CircleCollider2D>();
        circle->SetRadius(radius);
        circle->SetMaterial(material);
        return *body;
    }

    ContactJournal& Listen(SceneObject& object, const std::string& label) {
        return *object.AddComponent<ContactJournal>(journal, label);
    }

    // How often the entry is in the journal.
    int Count(const std::string& entry) const {
        // Whole lines have to match, label and object name included.
        int count = 0;
        for (const auto& line : journal) count += line == entry ? 1 : 0;
        return count;
    }
};

}  // namespace engine::testing
