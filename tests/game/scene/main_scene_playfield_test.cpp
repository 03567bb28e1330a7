// The Main scene's playfield frame as the game starts it: the background dust that a run pulls
// towards the player, and the camera that the walls' impacts shake.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "QV.Core/Root/qv_context_root.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_component.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/scene/main_scene.h"
#include "game/scripts/Constants/layers.h"
#include "game/scripts/Game/game_interfaces.h"
#include "game/scripts/Playfield/backgrounds_view.h"
#include "tests/QV.Modules.Settings/settings_test_support.h"

namespace MX::Scene {
namespace {

using QV::Modules::Settings::testing::TempFolder;

class MainScenePlayfield : public ::testing::Test {
protected:
    void SetUp() override {
        QV::Modules::Settings::testing::StartWithFileStore(data.path);
        // Scenes are registered before the load because LoadScene finds kMainScene by what
        // RegisterScenes has put in this world.
        world = std::make_unique<engine::World>();
        RegisterScenes(world->Scenes(), SceneOptions{});
        world->Scenes().LoadScene(kMainScene);
        Frames(5);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world->Step(1.0f / 60.0f);
    }
    template <typename T>
    static std::shared_ptr<T> Resolve() {
        return QV::Core::QVContextRoot::Instance()->Container().Resolve<T>();
    }

    // Members are destroyed in reverse order, so the world goes first, while its data folder
    // object still exists.
    TempFolder data;
    std::unique_ptr<engine::World> world;
};

TEST_F(MainScenePlayfield, TheBackgroundDustIsPulledTowardsThePlayerOnlyDuringARun) {
    auto* backgrounds = world->FindObjectOfType<Scripts::Playfield::BackgroundsView>();
    ASSERT_NE(backgrounds, nullptr);
    auto dust = backgrounds->GetSceneObject().GetComponentsInChildren<engine::ParticleEmitter>(true);
    ASSERT_EQ(dust.size(), 1u);
    // ASSERT rather than EXPECT, as the next line indexes element 0 and must not run on an empty
    // list.
    ASSERT_EQ(dust[0]->settings.manipulators.size(), 1u);
    // Held by reference so that the later checks read the emitter's live flag; a copy would keep
    // the value from before the run.
    const engine::ParticleManipulator& pull = dust[0]->settings.manipulators[0];
    ASSERT_TRUE(pull.target);
    EXPECT_EQ(pull.target->Name(), "Player");

    EXPECT_FALSE(pull.enabled) << "before a run";
    Resolve<Scripts::Game::IGameCommand>()->GameStart();
    // One frame is all that the scene gets to turn the pull on or off after a command.
    Frames(1);
    EXPECT_TRUE(pull.enabled) << "during the run";
    Resolve<Scripts::Game::IGameCommand>()->GameOver();
    Frames(1);
    EXPECT_FALSE(pull.enabled) << "after it";
}

TEST_F(MainScenePlayfield, ABodyHittingAWallShakesTheCameraWhichSettlesBack) {
    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    // Copied by value before the ball exists, so the shaken camera can be measured against it.
    const engine::Vector3 rest = camera->GetTransform().Position();

    engine::SceneObject& ball = world->CreateObject("Ball");
    ball.SetLayer(Scripts::Constants::Layers::Integer::Enemy);  // the layer that meets the walls
    ball.GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
    auto* body = ball.AddComponent<engine::Rigidbody2D>();
    ball.AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
    // 30 units a second at 60 steps a second is 0.5 units a frame, so an unhindered ball would
    // cover 15 units in the 30 frames below.
    body->SetVelocity({30.0f, 0.0f});
    float largest = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        // Keeps the peak offset over the frames, since the camera may be back near its rest
        // position by the last one.
        largest = std::max(largest, std::abs(camera->GetTransform().Position().x - rest.x));
    }
    EXPECT_GT(largest, 0.05f) << "the impact moved the camera";
    // With the ball gone it cannot hit a wall again and restart the shake during the 3 seconds
    // (180 frames) of settling.
    world->Destroy(ball);
    Frames(180);
    EXPECT_NEAR(camera->GetTransform().Position().x, rest.x, 1e-3f);
    EXPECT_NEAR(camera->GetTransform().Position().y, rest.y, 1e-3f);
    // Depth gets the strict float comparison, while x and y may stay up to 0.001 off.
    EXPECT_FLOAT_EQ(camera->GetTransform().Position().z, rest.z);
}

}  // namespace
}  // namespace MX::Scene
