#include <gtest/gtest.h>

#include "app/type_registration.h"
#include "engine/core/random.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "game/scene/main_scene.h"
#include "game/scripts/Constants/layers.h"
#include "game/scripts/Player/player_view.h"

namespace MX::Scene {
namespace {

// A rocket coasting into the player must not push it: nothing would stop the body, and after
// the run it would drift off the field, out of the finger's reach, so that no run could start.
TEST(PlayerBody, ABodyThatHitsThePlayerLeavesItWhereTheFingerPutIt) {
    engine::ScopedPreferenceStore store;
    zarvo::RegisterAllTypes();
    engine::Random::InitState(5);
    engine::World world;
    RegisterScenes(world.Scenes(), SceneOptions{});
    world.Scenes().LoadScene(kMainScene);
    world.Step(1.0f / 60.0f);
    const auto* player = world.FindObjectOfType<Scripts::Player::PlayerView>();
    ASSERT_NE(player, nullptr);
    const engine::Vector3 start = player->GetTransform().Position();

    engine::SceneObject& rocket = world.CreateObject("Rocket");
    rocket.SetLayer(Scripts::Constants::Layers::Integer::Rocket);
    rocket.GetTransform().SetPosition(start + engine::Vector3(0.0f, 1.5f, 0.0f));
    auto* body = rocket.AddComponent<engine::Rigidbody2D>();
    rocket.AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
    body->SetMass(1.0f);
    body->SetVelocity({0.0f, -10.0f});
    for (int frame = 0; frame < 60; ++frame) world.Step(1.0f / 60.0f);

    EXPECT_GT(body->Velocity().y, -1.0f) << "the rocket never met the player";
    const engine::Vector3 now = player->GetTransform().Position();
    EXPECT_NEAR(now.x, start.x, 1e-4f);
    EXPECT_NEAR(now.y, start.y, 1e-4f);
}

}  // namespace
}  // namespace MX::Scene
