/*
 * Checks the contact calls that listeners get from the physics: enter, stay and exit, their order,
 * and what each side is told about the other. The tests build a PhysicsScene, attach journals with
 * Listen, run fixed steps and read the shared scene.journal, whose entries have the form
 * "listener.Event:Other". Some journals also carry a callback that changes bodies or objects while
 * contacts are being delivered. A step lasts 0.02 s, as the quarter turn in 0.5 s over 25 steps
 * shows, and the distances in the tests rest on that.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/capturing_log_sink.h"
#include "physics_scene.h"

namespace engine {
namespace {

using testing::ContactJournal;
using testing::PhysicsScene;

TEST(Contacts, CollisionEnterAndExitReachBothSidesWithTagLayerPointAndRelativeVelocity) {
    PhysicsScene scene;
    SceneObject& wall = scene.Box("Wall", {3, 0}, {2, 10});
    wall.SetLayer(3);
    ContactJournal& wallJournal = scene.Listen(wall, "wall");
    Rigidbody2D& ball = scene.Ball("Ball", {0, 0}, {10, 0}, 0.5f, {0.0f, 1.0f});
    ball.GetSceneObject().SetTag("Enemy");
    ContactJournal& ballJournal = scene.Listen(ball.GetSceneObject(), "ball");
    // The ball's edge has 1.5 units to go to the wall's face at x = 2, which takes 0.15 s at speed
    // 10; 30 steps last 0.6 s, time for the hit and the way back.
    scene.Steps(30);

    EXPECT_EQ(scene.journal, (std::vector<std::string>{"wall.CollisionEnter:Ball", "ball.CollisionEnter:Wall",
                                                        "wall.CollisionExit:Ball", "ball.CollisionExit:Wall"}));
    ASSERT_EQ(ballJournal.collisionEnters.size(), 1u);
    // In a contact, collider belongs to the other side and otherCollider to the listener's own;
    // tag, layer and rigidbody describe the other side too. The relative velocity is the other's
    // minus one's own: 0 - 10 = -10 for the ball and 10 - 0 = 10 for the wall.
    const Contact2D& seenByBall = ballJournal.collisionEnters.front();
    EXPECT_EQ(seenByBall.tag, "Wall");
    EXPECT_EQ(seenByBall.layer, 3);
    EXPECT_EQ(seenByBall.collider.Get(), wall.GetComponent<Collider2D>());
    EXPECT_EQ(seenByBall.otherCollider.Get(), ball.GetSceneObject().GetComponent<Collider2D>());
    EXPECT_FALSE(seenByBall.rigidbody) << "the wall has no body";
    EXPECT_NEAR(seenByBall.FirstPoint().x, 2.0f, 0.05f) << "on the wall's face";
    EXPECT_NEAR(seenByBall.relativeVelocity.x, -10.0f, 1e-3f) << "the wall, seen from the ball, before the bounce";
    const Contact2D& seenByWall = wallJournal.collisionEnters.front();
    EXPECT_EQ(seenByWall.tag, "Enemy");
    EXPECT_EQ(seenByWall.rigidbody.Get(), &ball);
    EXPECT_NEAR(seenByWall.relativeVelocity.x, 10.0f, 1e-3f);
    EXPECT_LT(ball.Velocity().x, 0.0f) << "bounced back";
}

TEST(Contacts, TriggerStayArrivesEveryStepOfTheOverlapAndExitOnce) {
    PhysicsScene scene;
    SceneObject& field = scene.Box("Field", {0, 0}, {2, 2});
    field.GetComponent<Collider2D>()->SetIsTrigger(true);
    scene.Listen(field, "field");
    // At 0.1 units a step the ball stands at -1.55 and then -1.45, so no position falls on the
    // limit of 1.5, where rounding could change the count. It overlaps from -1.45 to 1.45, 30
    // steps, and after 80 steps is well past the field.
    Rigidbody2D& ball = scene.Ball("Ball", {-3.05f, 0}, {5, 0});

    int overlappingSteps = 0;
    std::vector<std::vector<std::string>> perStep;
    for (int step = 0; step < 80; ++step) {
        scene.journal.clear();
        scene.Steps(1);
        perStep.push_back(scene.journal);
        if (std::abs(ball.Position().x) < 1.5f) ++overlappingSteps;
    }
    int enters = 0, stays = 0, exits = 0;
    bool inside = false;
    for (const auto& entries : perStep) {
        for (const auto& entry : entries) {
            if (entry == "field.TriggerEnter:Ball") {
                ++enters;
                inside = true;
            } else if (entry == "field.TriggerStay:Ball") {
                ++stays;
                EXPECT_TRUE(inside) << "a stay only inside the overlap";
            } else if (entry == "field.TriggerExit:Ball") {
                ++exits;
                inside = false;
            }
        }
        // This holds for the step of the enter as well: the enter is followed by a stay in the
        // same step.
        if (inside) {
            EXPECT_EQ(entries.back(), "field.TriggerStay:Ball") << "every step of the overlap has its stay";
        }
    }
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(stays, overlappingSteps);
    // Guards against both counts being zero, which would also be equal.
    EXPECT_GT(stays, 10);
}

TEST(Contacts, DisablingAColliderEndsItsContactsOnceForTheOtherSide) {
    PhysicsScene scene;
    SceneObject& field = scene.Box("Field", {0, 0}, {4, 4});
    field.GetComponent<Collider2D>()->SetIsTrigger(true);
    scene.Listen(field, "field");
    Rigidbody2D& ball = scene.Ball("Ball", {0, 0}, {0, 0});
    scene.Listen(ball.GetSceneObject(), "ball");
    scene.Steps(1);
    scene.journal.clear();

    ball.GetSceneObject().SetActive(false);
    scene.Steps(3);
    EXPECT_EQ(scene.journal, (std::vector<std::string>{"field.TriggerExit:Ball"}))
        << "the deactivated side hears nothing; the other side one exit, no more stays";
    scene.journal.clear();
    ball.GetSceneObject().SetActive(true);
    scene.Steps(1);
    EXPECT_EQ(scene.Count("field.TriggerEnter:Ball"), 1) << "a new overlap begins";
}

TEST(Contacts, AChildsColliderRidesItsParentsBodyAndTheBodysListenersHearIt) {
    PhysicsScene scene;
    Rigidbody2D& enemy = scene.Ball("Enemy", {0, 0}, {0, 0});
    scene.Listen(enemy.GetSceneObject(), "enemy");
    SceneObject& sense = scene.world.CreateObject("Sense");
    sense.GetTransform().SetParent(&enemy.GetTransform());
    sense.GetTransform().SetLocalPosition(Vector3(2, 0, 0));
    auto* trigger = sense.AddComponent<CircleCollider2D>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(0.3f);
    Rigidbody2D& player = scene.Ball("Player", {0, 2}, {0, 0}, 0.2f);
    player.SetBodyType(RigidbodyType2D::Kinematic);
    EXPECT_EQ(trigger->AttachedRigidbody(), &enemy);

    // That is 180 degrees a second. Player sits 2 units from Enemy, out of reach of Enemy's own
    // circle, so the one enter can come only from the child's trigger.
    enemy.SetAngularVelocity(90.0f / 0.5f);  // a quarter turn in 0.5 s swings the child to (0, 2)
    scene.Steps(25);
    EXPECT_NEAR(sense.GetTransform().Position().y, 2.0f, 0.05f) << "the child follows its parent";
    EXPECT_EQ(scene.Count("enemy.TriggerEnter:Player"), 1) << "heard on the body's object";
}

TEST(Contacts, ABodyLongAtRestSeesTheTriggerItIsTeleportedInto) {
    PhysicsScene scene;
    SceneObject& field = scene.Box("Field", {5, 0}, {2, 2});
    field.GetComponent<Collider2D>()->SetIsTrigger(true);
    scene.Listen(field, "field");
    Rigidbody2D& ball = scene.Ball("Ball", {0, 0}, {0, 0});
    // Four seconds without motion give the simulation time to put the body to sleep; the move
    // through the transform must still be noticed.
    scene.Steps(200);
    ball.GetTransform().SetPosition(Vector3(5, 0, 0));
    scene.Steps(1);
    EXPECT_EQ(scene.Count("field.TriggerEnter:Ball"), 1);
}

TEST(Contacts, ADespawnInsideAContactCallIsSafe) {
    PhysicsScene scene;
    scene.Walls(6, 10, {0.0f, 1.0f});
    Rigidbody2D& rocket = scene.Ball("Rocket", {0, 0}, {20, 0}, 0.25f);
    ContactJournal& journal = scene.Listen(rocket.GetSceneObject(), "rocket");
    // Runs while the physics is delivering the contact, so the object switches itself off in the
    // middle of its own call. It stays in place for the respawn and ends the second flight too.
    journal.onCollisionEnter = [&](const Contact2D& contact) {
        if (contact.tag == "Wall") rocket.GetSceneObject().SetActive(false);
    };
    scene.Steps(20);
    EXPECT_FALSE(rocket.GetSceneObject().ActiveSelf());
    EXPECT_EQ(scene.Count("rocket.CollisionEnter:Right"), 1);
    EXPECT_EQ(scene.Count("rocket.CollisionExit:Right"), 0) << "a despawned object hears no more";

    // Respawned somewhere else, it flies again and ends on the other wall.
    rocket.GetTransform().SetPosition(Vector3(0, 0, 0));
    rocket.GetSceneObject().SetActive(true);
    rocket.SetVelocity({-20, 0});
    scene.Steps(20);
    EXPECT_EQ(scene.Count("rocket.CollisionEnter:Left"), 1);
    EXPECT_FALSE(rocket.GetSceneObject().ActiveSelf());
}

TEST(Contacts, BodyChangesInsideContactCallsAreSafe) {
    PhysicsScene scene;
    SceneObject& field = scene.Box("Field", {0, 0}, {2, 2});
    field.GetComponent<Collider2D>()->SetIsTrigger(true);
    Rigidbody2D& ball = scene.Ball("Ball", {-2, 0}, {10, 0});
    SceneObject* spawned = nullptr;
    ContactJournal& journal = scene.Listen(ball.GetSceneObject(), "ball");
    // Changes type, speed and place of the body being reported, destroys the other side and adds a
    // new body, all within one call. The field's own enter must still be counted although the
    // ball's call destroys it.
    journal.onTriggerEnter = [&](const Contact2D&) {
        ball.SetBodyType(RigidbodyType2D::Kinematic);
        ball.SetVelocity({0, 5});
        ball.SetPosition({0, -0.5f});
        scene.world.Destroy(field);
        // It falls at 5 towards the ball rising at 5 from -0.5: 3.5 units between centres, less
        // two radii, close in about 0.25 s, inside the 40 steps.
        spawned = &scene.Ball("Spawned", {0, 3}, {0, -5}).GetSceneObject();
    };
    scene.Listen(field, "field");
    scene.Steps(40);
    EXPECT_EQ(ball.BodyType(), RigidbodyType2D::Kinematic);
    EXPECT_EQ(scene.Count("ball.TriggerEnter:Field"), 1);
    EXPECT_EQ(scene.Count("field.TriggerEnter:Ball"), 1);
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(scene.Count("ball.CollisionEnter:Spawned"), 1) << "the body made inside the call collides";
    EXPECT_GT(ball.Position().y, 0.0f) << "kinematic, it keeps its own velocity through the hit";
}

TEST(Contacts, AThrowingListenerIsLoggedAndTheOthersStillHear) {
    struct Thrower : Component, ContactListener2D {
        void OnCollisionEnter2D(const Contact2D&) override { throw std::runtime_error("contact failed"); }
    };
    auto log = std::make_shared<CapturingLogSink>();
    Log::SetSink(log);
    PhysicsScene scene;
    SceneObject& wall = scene.Box("Wall", {2, 0}, {2, 10});
    // Added before the journal on the same object, so an exception that broke off the delivery
    // could cost the journal its entry.
    wall.AddComponent<Thrower>();
    scene.Listen(wall, "wall");
    scene.Ball("Ball", {0, 0}, {10, 0});
    scene.Steps(10);
    EXPECT_EQ(scene.Count("wall.CollisionEnter:Ball"), 1);
    EXPECT_TRUE(log->Contains("contact failed"));
}

}  // namespace
}  // namespace engine
