/*
 * Checks that the turning component points an object's up axis at its target by rotation about z
 * alone, and leaves the rotation as it is when there is nothing to face. Each check sets up the
 * target, runs a frame and reads the world rotation back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/scene_object.h"
#include "game/scripts/Forces/test_rotation.h"
#include "tests/game/scripts/playfield_fixture.h"

namespace MX::Scripts::Forces {
namespace {

struct TestRotationTest : testing::PlayfieldFixture {
    // The turned object's up axis, in world space.
    static engine::Vector3 Up(const engine::SceneObject& object) {
        // Rotating the unit y vector gives the direction itself, which is easier to compare than
        // angles that wrap around.
        return object.GetTransform().Rotation() * engine::Vector3(0.0f, 1.0f, 0.0f);
    }
};

// Every frame the object turns about the screen's axis only, its up axis towards the target,
// wherever the target moves and whatever the object's parent and depth.
TEST_F(TestRotationTest, TheObjectsUpAxisFollowsTheTargetAboutTheScreensAxisOnly) {
    engine::SceneObject& parent = world.CreateObject("Parent");
    // The parent is tilted about x as well as z, so a turn that sets only the local rotation would
    // inherit the tilt and fail the checks on z.
    parent.GetTransform().SetEulerAngles({30.0f, 0.0f, 50.0f});
    engine::SceneObject& object = world.CreateObject("Turret");
    object.GetTransform().SetParent(&parent.GetTransform());
    object.GetTransform().SetPosition({1.0f, 1.0f, 0.0f});
    engine::SceneObject& target = world.CreateObject("Target");
    auto* turn = object.AddComponent<TestRotation>();
    turn->target = &target;
    // Only the x and y offset from (1, 1) counts. The last target is offset by (-2, 2), which
    // gives (-0.707, 0.707) whatever its depth of -7.
    const struct {
        engine::Vector3 at;
        engine::Vector3 up;
    } cases[] = {
        {{1.0f, 5.0f, 0.0f}, {0.0f, 1.0f, 0.0f}},   {{4.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
        {{1.0f, -2.0f, 3.0f}, {0.0f, -1.0f, 0.0f}}, {{-1.0f, 3.0f, -7.0f}, {-0.7071068f, 0.7071068f, 0.0f}},
    };
    for (const auto& c : cases) {
        target.GetTransform().SetPosition(c.at);
        Frame(0.02f);
        const engine::Vector3 up = Up(object);
        EXPECT_NEAR(up.x, c.up.x, 1e-4f) << c.at.x << ", " << c.at.y;
        EXPECT_NEAR(up.y, c.up.y, 1e-4f) << c.at.x << ", " << c.at.y;
        EXPECT_NEAR(up.z, 0.0f, 1e-4f) << "no tilt out of the screen";
        const engine::Vector3 angles = object.GetTransform().EulerAngles();
        // The remainder folds a full turn of 360 degrees back to 0, as both mean no rotation about
        // this axis.
        EXPECT_NEAR(std::fmod(angles.x + 360.0f, 360.0f), 0.0f, 1e-3f);
        EXPECT_NEAR(std::fmod(angles.y + 360.0f, 360.0f), 0.0f, 1e-3f);
    }
}

TEST_F(TestRotationTest, WithoutADirectionToFaceTheObjectKeepsItsRotation) {
    engine::SceneObject& object = world.CreateObject("Turret");
    object.GetTransform().SetEulerAngles({0.0f, 0.0f, 40.0f});
    auto* turn = object.AddComponent<TestRotation>();
    Frame(0.02f);  // no target
    EXPECT_NEAR(object.GetTransform().EulerAngles().z, 40.0f, 1e-3f);
    engine::SceneObject& target = world.CreateObject("Target");
    target.GetTransform().SetPosition({0.0f, 0.0f, 5.0f});  // straight along the screen's axis
    turn->target = &target;
    Frame(0.02f);
    EXPECT_NEAR(object.GetTransform().EulerAngles().z, 40.0f, 1e-3f);
    // The component's target is not reset here, so it has to cope with the object's end by itself.
    // Two frames cover the removal and the time after it.
    world.Destroy(target);
    Frame(0.02f);
    Frame(0.02f);
    EXPECT_NEAR(object.GetTransform().EulerAngles().z, 40.0f, 1e-3f);
}

}  // namespace
}  // namespace MX::Scripts::Forces
