#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/contact_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "game/scene/main_scene.h"
#include "game/scripts/Constants/layers.h"
#include "game/scripts/Constants/tags.h"
#include "game/scripts/Player/player_view.h"

namespace MX::Scene {
namespace {

class PlayerBody : public testing::Test {
protected:
    PlayerBody() {
        engine::Random::InitState(5);
        RegisterScenes(world.Scenes(), SceneOptions{});
        world.Scenes().LoadScene(kMainScene);
        world.Step(1.0f / 60.0f);
        player = world.FindObjectOfType<Scripts::Player::PlayerView>();
    }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) world.Step(1.0f / 60.0f);
    }

    engine::World world;
    const Scripts::Player::PlayerView* player = nullptr;
};

// Notes the tags of what a trigger meets.
class TriggerTags final : public engine::Component, public engine::ContactListener2D {
public:
    std::vector<std::string> tags;
    void OnTriggerEnter2D(const engine::Contact2D& contact) override { tags.push_back(contact.tag); }
};

// A rocket coasting into the player must not push it: nothing would stop the body, and after
// the run it would drift off the field, out of the finger's reach, so that no run could start.
TEST_F(PlayerBody, ABodyThatHitsThePlayerLeavesItWhereTheFingerPutIt) {
    ASSERT_NE(player, nullptr);
    const engine::Vector3 start = player->GetTransform().Position();

    engine::SceneObject& rocket = world.CreateObject("Rocket");
    rocket.SetLayer(Scripts::Constants::Layers::Integer::Rocket);
    rocket.GetTransform().SetPosition(start + engine::Vector3(0.0f, 1.5f, 0.0f));
    auto* body = rocket.AddComponent<engine::Rigidbody2D>();
    rocket.AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
    body->SetMass(1.0f);
    body->SetVelocity({0.0f, -10.0f});
    Frames(60);

    EXPECT_GT(body->Velocity().y, -1.0f) << "the rocket never met the player";
    const engine::Vector3 now = player->GetTransform().Position();
    EXPECT_NEAR(now.x, start.x, 1e-4f);
    EXPECT_NEAR(now.y, start.y, 1e-4f);
}

// The enemy moves kinematically while it rewinds; its reach must still meet the player then.
TEST_F(PlayerBody, AKinematicTriggerStillMeetsThePlayer) {
    ASSERT_NE(player, nullptr);
    engine::SceneObject& reach = world.CreateObject("Reach");
    reach.SetLayer(Scripts::Constants::Layers::Integer::Ignore_Raycast);
    reach.GetTransform().SetPosition(player->GetTransform().Position());
    reach.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* trigger = reach.AddComponent<engine::CircleCollider2D>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(0.45f);
    auto* seen = reach.AddComponent<TriggerTags>();
    Frames(3);
    EXPECT_EQ(seen->tags, std::vector<std::string>{Scripts::Constants::Tags::Player});
}

}  // namespace
}  // namespace MX::Scene
