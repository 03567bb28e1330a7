/*
 * Moves an object through a stepped World and checks which positions its TrailRenderer keeps, by
 * age, by spacing and while emission is off.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct TrailRendererTest : ::testing::Test {
    World world;
    // Member order matters: the object comes from the world and the trail from the object.
    SceneObject& object = world.CreateObject("mover");
    TrailRenderer* trail = object.AddComponent<TrailRenderer>();

    void MoveAndStep(Vector2 to, float dt = 0.1f) {
        // The move comes before the step, so the trail samples the new position in that same
        // frame.
        object.GetTransform().SetPosition(to);
        world.Step(dt);
    }
};

TEST_F(TrailRendererTest, KeepsItsObjectsPositionsForItsTime) {
    trail->time = 0.35f;
    for (int i = 0; i < 6; ++i) MoveAndStep({static_cast<float>(i), 0});
    // After the last step x = 5 has age 0 and x = 2 has age 0.3, within 0.35; x = 1 is 0.4 old and
    // gone.
    EXPECT_EQ(trail->Positions(), (std::vector<Vector2>{{2, 0}, {3, 0}, {4, 0}, {5, 0}})) << "oldest first, 0.35 s back";
    trail->time = 0.15f;
    MoveAndStep({6, 0});
    EXPECT_EQ(trail->Positions(), (std::vector<Vector2>{{5, 0}, {6, 0}}));
}

TEST_F(TrailRendererTest, SkipsPointsCloserThanTheMinimumDistance) {
    trail->minVertexDistance = 0.5f;
    // Distance counts from the last kept point, not the last position: 0.2 and 0.4 are too near 0,
    // 0.7 is too near 0.6, and 1.3 is 0.7 away from it.
    for (float x : {0.0f, 0.2f, 0.4f, 0.6f, 0.7f, 1.3f}) MoveAndStep({x, 0}, 0.01f);
    EXPECT_EQ(trail->Positions(), (std::vector<Vector2>{{0, 0}, {0.6f, 0}, {1.3f, 0}}));
}

TEST_F(TrailRendererTest, StopsGrowingWhileNotEmittingAndForgetsOnClear) {
    trail->time = 1.0f;
    MoveAndStep({0, 0});
    MoveAndStep({1, 0});
    trail->emitting = false;
    MoveAndStep({2, 0});
    EXPECT_EQ(trail->PositionCount(), 2u);
    // Ten steps plus the one before make 1.1 s, more than the trail's time of 1 s.
    for (int i = 0; i < 10; ++i) MoveAndStep({3, 0});
    EXPECT_EQ(trail->PositionCount(), 0u) << "the kept points age away";
    trail->emitting = true;
    MoveAndStep({4, 0});
    MoveAndStep({5, 0});
    trail->Clear();
    EXPECT_EQ(trail->PositionCount(), 0u);
    MoveAndStep({9, 9});
    EXPECT_EQ(trail->Positions(), (std::vector<Vector2>{{9, 9}})) << "no streak from before the clear";
}

TEST_F(TrailRendererTest, ScaledTimeAgesItsPoints) {
    trail->time = 0.25f;
    MoveAndStep({0, 0});
    Time::SetTimeScale(0.0f);
    for (int i = 0; i < 10; ++i) MoveAndStep({static_cast<float>(i + 1), 0});
    // The first point plus ten more; with time running, 0.25 s would hold just three points at 0.1
    // s a step.
    EXPECT_EQ(trail->PositionCount(), 11u) << "nothing ages while time stands";
}

}  // namespace
}  // namespace engine
