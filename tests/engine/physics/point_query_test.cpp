/*
 * Asks the physics world which colliders lie over a point, for several points and layer masks
 * against one fixed arrangement. No step is ever run, so what was created, moved, relayered or
 * switched off must be visible to the query straight away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "physics_scene.h"

namespace engine {
namespace {

using testing::PhysicsScene;

// Keeps the order of the result, so the comparisons check that too; the expected lists follow the
// order of creation.
std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> names;
    for (const Collider2D* collider : colliders) names.push_back(collider->GetSceneObject().Name());
    return names;
}

TEST(PointQuery, FindsEveryColliderAtThePointOnTheMasksLayers) {
    PhysicsScene scene;
    PhysicsSettings2D settings;
    settings.queryMask = kAllLayers & ~(1u << 2);  // layer 2 is left out unless asked for
    scene.physics.SetSettings(settings);
    SceneObject& wall = scene.Box("Wall", {0, 0}, {4, 4});
    Rigidbody2D& player = scene.Ball("Player", {0, 0}, {0, 0});
    player.GetSceneObject().SetLayer(5);
    player.SetBodyType(RigidbodyType2D::Kinematic);
    SceneObject& trigger = scene.world.CreateObject("Trigger");
    auto* circle = trigger.AddComponent<CircleCollider2D>();
    circle->SetIsTrigger(true);
    circle->SetRadius(3.0f);
    circle->SetLayer(2);
    SceneObject& moved = scene.Box("Moved", {10, 10}, {1, 1});  // made and moved since the last step
    // The box now spans x from 1 to 2, which is why the point at 1.8 finds it.
    moved.GetTransform().SetPosition(Vector3(1.5f, 0, 0));
    (void)wall;

    struct Case {
        Vector2 point;
        LayerMask mask;
        std::vector<std::string> found;
    };
    // The point (2.5, 2.5) misses the wall, whose edges are at 2, and is about 3.54 from the
    // trigger's centre, beyond its radius of 3.
    const Case cases[] = {
        {{0, 0}, settings.queryMask, {"Wall", "Player"}},
        {{0, 0}, kAllLayers, {"Wall", "Player", "Trigger"}},
        {{0, 0}, 1u << 5, {"Player"}},
        {{0, 0}, 1u << 2, {"Trigger"}},
        {{1.8f, 0}, kAllLayers, {"Wall", "Trigger", "Moved"}},
        {{2.5f, 2.5f}, kAllLayers, {}},
        {{0, 0}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "at (" << c.point.x << ", " << c.point.y << ") mask " << c.mask);
        EXPECT_EQ(Names(scene.physics.OverlapPointAll(c.point, c.mask)), c.found);
    }
    EXPECT_EQ(scene.physics.OverlapPoint({0, 0})->GetSceneObject().Name(), "Wall") << "the default mask";
    player.GetSceneObject().SetActive(false);
    EXPECT_EQ(Names(scene.physics.OverlapPointAll({0, 0})), (std::vector<std::string>{"Wall"}));
}

}  // namespace
}  // namespace engine
