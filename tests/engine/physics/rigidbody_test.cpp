/*
 * Checks how a rigidbody moves and how it stays in step with its object's transform. The tests
 * build a small scene, change a body, its collider or a transform, run a known number of 0.02 s
 * steps and compare with values worked out by hand. Reads made before a step matter as much as
 * those after it, because they show which changes take effect at once and which wait for the
 * simulation.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "physics_scene.h"

namespace engine {
namespace {

using testing::PhysicsScene;

TEST(Rigidbody2D, RestitutionOneBallKeepsItsSpeedOver10000StepsAgainstTheWalls) {
    PhysicsScene scene;
    const PhysicsMaterial2D bouncy{0.0f, 1.0f};
    scene.Walls(5.625f, 10.0f, bouncy);
    Rigidbody2D& ball = scene.Ball("Ball", {0.3f, -0.7f}, {7.0f, 4.5f}, 0.5f, bouncy);
    const float speed = ball.Velocity().Magnitude();
    scene.Steps(10000);
    // The bounces turn the velocity, so its length is what can be compared: about 8.32 at the
    // start, with some 0.0008 of drift allowed over 200 simulated seconds.
    EXPECT_NEAR(ball.Velocity().Magnitude(), speed, speed * 1e-4f);
    const Vector2 p = ball.Position();
    EXPECT_LT(std::abs(p.x), 5.625f / 2) << "the ball stays inside the walls";
    EXPECT_LT(std::abs(p.y), 5.0f);
}

TEST(Rigidbody2D, TransformFollowsTheBodyAndATransformWriteTeleportsIt) {
    PhysicsScene scene;
    Rigidbody2D& ball = scene.Ball("Ball", {1, 2}, {5, 0});
    ball.SetAngularVelocity(90.0f);
    Transform& transform = ball.GetTransform();
    // Writes the x and y the ball already has and a new depth, so the step below still starts from
    // (1, 2): x becomes 1 + 5 * 0.02 = 1.1 and the angle 90 * 0.02 = 1.8 degrees.
    transform.SetPosition(Vector3(1, 2, 3));
    scene.Steps(1);
    EXPECT_NEAR(transform.Position().x, 1.1f, 1e-5f);
    EXPECT_FLOAT_EQ(transform.Position().z, 3.0f) << "depth is the object's own";
    EXPECT_NEAR(transform.EulerAngles().z, 1.8f, 1e-3f);

    // The write is seen through the body before the step; the step then adds 0.1 to the new place,
    // giving -3.9.
    transform.SetPosition(Vector3(-4, -4, 3));
    EXPECT_EQ(ball.Position(), Vector2(-4, -4)) << "the body reports the place it is about to be put at";
    scene.Steps(1);
    EXPECT_NEAR(ball.Position().x, -3.9f, 1e-5f) << "teleported, then moved one step";
    EXPECT_NEAR(ball.Velocity().x, 5.0f, 1e-5f) << "a teleport keeps the velocity";

    ball.SetPosition({7, 7});
    EXPECT_EQ(transform.Position(), Vector3(7, 7, 3)) << "SetPosition moves the object at once";
}

TEST(Rigidbody2D, ForcesAndImpulsesInWorldAndBodyAxes) {
    struct Case {
        const char* name;
        bool relative;
        ForceMode2D mode;
        Vector2 expectedVelocity;
    };
    // Mass 2, turned by 90 degrees, a push of (4, 0); one step is 0.02 s.
    const Case cases[] = {
        {"force", false, ForceMode2D::Force, {0.04f, 0}},
        {"impulse", false, ForceMode2D::Impulse, {2, 0}},
        {"relative force", true, ForceMode2D::Force, {0, 0.04f}},
        {"relative impulse", true, ForceMode2D::Impulse, {0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene scene;
        Rigidbody2D& ball = scene.Ball("Ball", {0, 0}, {0, 0});
        ball.SetMass(2.0f);
        ball.SetRotation(90.0f);
        if (c.relative) ball.AddRelativeForce({4, 0}, c.mode);
        else ball.AddForce({4, 0}, c.mode);
        // The force gives 4 / 2 * 0.02 = 0.04 and the impulse 4 / 2 = 2, whatever the step length.
        // With the body turned by 90 degrees, its own +x axis points along the world's +y.
        scene.Steps(1);
        EXPECT_NEAR(ball.Velocity().x, c.expectedVelocity.x, 1e-4f);
        EXPECT_NEAR(ball.Velocity().y, c.expectedVelocity.y, 1e-4f);
        // A force that were still acting would double the 0.04 to 0.08 here.
        scene.Steps(1);
        EXPECT_NEAR(ball.Velocity().Magnitude(), c.expectedVelocity.Magnitude(), 1e-4f) << "a force lasts one step";
    }
}

TEST(Rigidbody2D, KinematicMoveReachesItsTargetInOneStepAndPushesWhatIsInTheWay) {
    PhysicsScene scene;
    Rigidbody2D& mover = scene.Ball("Mover", {0, 0}, {0, 0});
    mover.SetBodyType(RigidbodyType2D::Kinematic);
    // Both radii are 0.5, so there is a gap of 0.2 at first; the mover's 0.4 closes it and would
    // leave the two overlapping by 0.2.
    Rigidbody2D& ball = scene.Ball("Ball", {1.2f, 0}, {0, 0});
    mover.MovePosition({0.4f, 0});
    mover.MoveRotation(45.0f);
    EXPECT_FLOAT_EQ(mover.Position().x, 0.0f) << "the move happens during the step";
    scene.Steps(1);
    EXPECT_NEAR(mover.Position().x, 0.4f, 1e-5f);
    EXPECT_NEAR(mover.Rotation(), 45.0f, 1e-3f);
    EXPECT_EQ(mover.Velocity(), Vector2::Zero()) << "it goes on with its own velocity";
    EXPECT_GT(ball.Velocity().x, 0.0f) << "the ball in the way was pushed";
    // Covering 0.4 in one step takes a speed of 20. A second step shows that none of it is left
    // over to carry the mover past its target.
    scene.Steps(1);
    EXPECT_NEAR(mover.Position().x, 0.4f, 1e-5f);

    mover.SetBodyType(RigidbodyType2D::Dynamic);
    mover.MovePosition({-3, 0});
    EXPECT_EQ(mover.Position(), Vector2(-3, 0)) << "other bodies teleport";
}

TEST(Rigidbody2D, StaticCollidersUnderAMovingParentFollowIt) {
    PhysicsScene scene;
    SceneObject& camera = scene.world.CreateObject("Camera");
    SceneObject& wall = scene.Box("Wall", {3, 0}, {1, 10});
    // The camera is still at the origin, so the wall's world position is 3 before and after it
    // gets its parent.
    wall.GetTransform().SetParent(&camera.GetTransform());
    Rigidbody2D& ball = scene.Ball("Ball", {0, 0}, {0, 0});
    // The wall's centre goes to 0.2 and its faces to -0.3 and 0.7. The ball's centre is nearer to
    // the left face, so the way out is to the left.
    camera.GetTransform().SetPosition(Vector3(-2.8f, 0, 0));  // the wall's face now overlaps the ball
    scene.Steps(1);
    EXPECT_LT(ball.Position().x, 0.0f) << "the moved wall pushed the ball out";
    // This point is inside the moved wall and well above the ball, so the wall alone can answer.
    EXPECT_EQ(scene.physics.OverlapPoint({0.3f, 4}), wall.GetComponent<Collider2D>());
}

TEST(Rigidbody2D, SwitchingTypeAndSimulationKeepsStateWhereItShould) {
    PhysicsScene scene;
    Rigidbody2D& ball = scene.Ball("Ball", {0, 0}, {3, 0});
    ball.SetBodyType(RigidbodyType2D::Kinematic);
    EXPECT_EQ(ball.Velocity(), Vector2(3, 0));
    ball.SetBodyType(RigidbodyType2D::Static);
    EXPECT_EQ(ball.Velocity(), Vector2::Zero());
    ball.SetBodyType(RigidbodyType2D::Dynamic);
    // Becoming static has cleared the velocity, so it has to be set again.
    ball.SetVelocity({1, 0});
    ball.SetSimulated(false);
    scene.Steps(5);
    EXPECT_EQ(ball.Position(), Vector2(0, 0)) << "a body out of the simulation stays";
    ball.SetSimulated(true);
    // Five steps at speed 1 make 0.1; the five steps run while the body was not simulated add
    // nothing to it.
    scene.Steps(5);
    EXPECT_NEAR(ball.Position().x, 0.1f, 1e-5f);

    ball.GetSceneObject().SetActive(false);
    ball.GetSceneObject().SetActive(true);
    EXPECT_EQ(ball.Velocity(), Vector2(1, 0)) << "velocity survives a deactivation";
}

TEST(Rigidbody2D, ScaledShapesFollowTheTransformScale) {
    PhysicsScene scene;
    Rigidbody2D& ball = scene.Ball("Ball", {0, 0}, {0, 0}, 0.5f);
    EXPECT_EQ(scene.physics.OverlapPoint({0.8f, 0}), nullptr);
    // The radius becomes 0.5 * 2 = 1, which reaches 0.8. The y scale of 1 would leave it at 0.5
    // and miss the point.
    ball.GetTransform().SetLocalScale(Vector3(2, 1, 1));
    EXPECT_NE(scene.physics.OverlapPoint({0.8f, 0}), nullptr) << "radius times the larger scale";
    SceneObject& box = scene.Box("Box", {5, 0}, {1, 1});
    box.GetComponent<BoxCollider2D>()->SetSize({2, 1});
    // Turned, the box spans x from 4.5 to 5.5 and y from -1 to 1. Without the turn both answers
    // below would be the other way round.
    box.GetTransform().SetEulerAngles(Vector3(0, 0, 90));
    EXPECT_NE(scene.physics.OverlapPoint({5, 0.9f}), nullptr) << "2 wide, turned upright";
    EXPECT_EQ(scene.physics.OverlapPoint({5.9f, 0}), nullptr);

    SceneObject& offset = scene.world.CreateObject("Offset");
    offset.GetTransform().SetPosition(Vector3(0, 10, 0));
    offset.GetTransform().SetLocalScale(Vector3(2, 2, 1));
    offset.GetTransform().SetEulerAngles(Vector3(0, 0, 90));
    auto* circle = offset.AddComponent<CircleCollider2D>();
    // The offset (1, 0) doubles to (2, 0) and turns to (0, 2), so the centre is at (0, 12) with a
    // radius of 0.5, and 12.4 is inside. An offset that was scaled but not turned would put the
    // circle at (2, 10).
    circle->SetOffset({1, 0});
    circle->SetRadius(0.25f);
    EXPECT_EQ(scene.physics.OverlapPoint({0, 12.4f}), circle) << "the offset is scaled and turned with the object";
    EXPECT_EQ(scene.physics.OverlapPoint({2, 10}), nullptr);
}

}  // namespace
}  // namespace engine
