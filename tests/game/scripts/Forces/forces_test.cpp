/*
 * Checks the screen shaker's spring and the point force's pull on real bodies and colliders, in
 * steps of 0.02 s. Collisions reach the shaker through a notifier on the object that was hit,
 * which is given no reference to it. The point force learns of bodies from its trigger and acts on
 * the tracked ones only while the game runs, so the tests let a step pass for tracking before they
 * switch the game on.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/scene_object.h"
#include "game/scripts/Forces/point_force_component.h"
#include "game/scripts/Forces/screen_shaker.h"
#include "tests/game/scripts/playfield_fixture.h"

namespace MX::Scripts::Forces {
namespace {

struct ForcesTest : testing::PlayfieldFixture {
    // The ball is placed before its body and collider are added, so both begin at the right spot.
    // The tag decides whether a point force takes notice of it.
    engine::Rigidbody2D& Ball(const std::string& tag, engine::Vector2 at, engine::Vector2 velocity = {}) {
        engine::SceneObject& ball = world.CreateObject("Ball " + tag);
        ball.SetTag(tag);
        ball.GetTransform().SetPosition({at.x, at.y, 0.0f});
        auto* body = ball.AddComponent<engine::Rigidbody2D>();
        ball.AddComponent<engine::CircleCollider2D>()->SetRadius(0.1f);
        body->SetVelocity(velocity);
        return *body;
    }
    // The expected velocities below are worked out for this step length, so changing it changes
    // them too.
    void Step() { Frame(0.02f); }
};

TEST_F(ForcesTest, TheShakersSpringComesToRestAtTheOriginKeepingItsDepth) {
    engine::SceneObject& camera = world.CreateObject("Camera");
    camera.GetTransform().SetPosition({3.0f, -2.0f, -10.0f});
    auto* shaker = camera.AddComponent<ScreenShaker>();
    Step();
    // The depth part of a kick is dropped: 50 in z must leave a z velocity of 0, or the camera
    // would leave its depth of -10.
    shaker->Shake({6.0f, -4.0f, 50.0f});
    EXPECT_FLOAT_EQ(shaker->Velocity().z, 0.0f);
    Step();
    EXPECT_NE(camera.GetTransform().Position().x, 3.0f);
    // A thousand steps let the swing die down. The spring pulls to the origin and not to (3, -2),
    // where the camera began.
    Run(20.0f, 0.02f);
    EXPECT_NEAR(camera.GetTransform().Position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(camera.GetTransform().Position().y, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(camera.GetTransform().Position().z, -10.0f);
}

TEST_F(ForcesTest, AHitOnANotifiersObjectKicksTheShakerWithTheRelativeVelocity) {
    auto* shaker = world.CreateObject("Camera").AddComponent<ScreenShaker>();
    shaker->Drag = 0.0f;  // a free spring keeps every kick in its velocity
    shaker->Elasticity = 0.0f;
    engine::SceneObject& wall = world.CreateObject("Wall");
    wall.GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
    wall.AddComponent<engine::BoxCollider2D>();
    wall.AddComponent<ScreenShakerNotifier>();
    Step();
    Ball("Enemy", {1.0f, 0.0f}, {20.0f, 0.0f});
    // At 20 units a second the ball could cover 2 units in this time, enough to reach the wall
    // from x = 1. As kicks add up, a result of 20 also means that just one arrived.
    Run(0.1f, 0.02f);
    EXPECT_NEAR(shaker->Velocity().x, 20.0f, 1e-3f);  // the ball flew right, into the wall
    EXPECT_NEAR(shaker->Velocity().y, 0.0f, 1e-3f);
}

TEST_F(ForcesTest, APointForcePullsListedTagsInsideItsRadiusWhileAGameRuns) {
    engine::SceneObject& field = world.CreateObject("Field");
    auto* force = field.AddComponent<PointForceComponent>();
    force->Force = 3.0f;
    force->allowedTags = {"Enemy"};
    // The test adds no collider to the field: the circle comes with the force component.
    field.GetComponent<engine::CircleCollider2D>()->SetRadius(2.0f);
    engine::Rigidbody2D& inside = Ball("Enemy", {1.0f, 0.0f});
    engine::Rigidbody2D& rim = Ball("Enemy", {0.0f, -2.0f});
    // Placed at distance zero, where Force^2 / distance has no value and no direction. The body
    // must be left at rest.
    engine::Rigidbody2D& centre = Ball("Enemy", {0.0f, 0.0f});
    engine::Rigidbody2D& unlisted = Ball("Player", {-1.0f, 0.0f});
    Step();
    Step();
    EXPECT_EQ(force->TrackedCount(), 3u);
    EXPECT_EQ(inside.Velocity().x, 0.0f);  // no run, no pull

    game->running = true;
    Step();
    // Force^2 / distance, towards the centre, for one 0.02 s step on a body of 1 kg.
    EXPECT_NEAR(inside.Velocity().x, -9.0f * 0.02f, 1e-4f);
    // The pull weakens with distance: 9 / 2 * 0.02 = 0.09 at the rim, against 0.18 at distance 1.
    // It points up because this ball lies below the centre.
    EXPECT_NEAR(rim.Velocity().y, 9.0f / 2.0f * 0.02f, 1e-4f);
    EXPECT_EQ(centre.Velocity().SqrMagnitude(), 0.0f);
    EXPECT_EQ(unlisted.Velocity().SqrMagnitude(), 0.0f);

    game->GameOver();
    EXPECT_EQ(force->TrackedCount(), 0u);
    Step();  // still inside: tracked again when the trigger reports them staying
    EXPECT_EQ(force->TrackedCount(), 3u);
}

// Each case starts from a velocity of 1 and runs one step. The last one shows that drag is taken
// per step, without the 0.02 factor: 1 becomes 0.75.
TEST_F(ForcesTest, LinearForcesClampToTheirLengthAndDragsApplyWithoutForce) {
    const struct {
        bool nonLinear;
        float force, linearDrag;
        float velocityAfter;  // of a body at x = 1.5 moving at +1 in x
    } cases[] = {
        {false, 0.5f, 0.0f, 1.0f - 0.5f * 0.02f},  // d (1.5 long) clamped to 0.5
        {false, 4.0f, 0.0f, 1.0f - 1.5f * 0.02f},  // shorter than Force: d as it is
        {false, -0.5f, 0.0f, 1.0f + 0.5f * 0.02f}, // a negative force pushes
        {true, 0.0f, 0.25f, 0.75f},                // no force, but the drag
    };
    for (const auto& c : cases) {
        engine::SceneObject& field = world.CreateObject("Field");
        auto* force = field.AddComponent<PointForceComponent>();
        force->NonLinear = c.nonLinear;
        force->Force = c.force;
        force->LinearDrag = c.linearDrag;
        force->allowedTags = {"Enemy"};
        field.GetComponent<engine::CircleCollider2D>()->SetRadius(2.0f);
        game->running = false;
        Step();
        engine::Rigidbody2D& body = Ball("Enemy", {1.5f, 0.0f});
        Step();
        // Position and velocity are set again after the tracking step, so the measured step starts
        // from exact values.
        body.SetPosition({1.5f, 0.0f});
        body.SetVelocity({1.0f, 0.0f});
        game->running = true;
        Step();
        EXPECT_NEAR(body.Velocity().x, c.velocityAfter, 1e-4f) << c.force;
        // Both objects have to be gone before the next case, or two fields would pull the new
        // body. The step after it lets the removal take effect.
        world.Destroy(field);
        world.Destroy(body.GetSceneObject());
        Step();
    }
}

}  // namespace
}  // namespace MX::Scripts::Forces
