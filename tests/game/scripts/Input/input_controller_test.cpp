#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../run_fakes.h"
#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/scripts/Input/input_controller.h"

namespace MX::Scripts::Input {
namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

// A camera over a field with the player's body at (1, 2) under a larger collider made before
// it (so the player's is not the first one a point query finds), and the input controller.
struct InputControllerTest : ::testing::Test {
    engine::World world;
    engine::Camera* camera = nullptr;
    std::shared_ptr<testing::FakeUI> ui = std::make_shared<testing::FakeUI>();
    std::shared_ptr<Data::GameSettingsData> keys = std::make_shared<Data::GameSettingsData>();
    std::shared_ptr<InputController> input;
    std::vector<std::string> events;
    std::vector<engine::Connection> connections;

    void SetUp() override {
        world.Service<engine::PhysicsWorld>().SetSettings({});
        engine::SceneObject& eye = world.CreateObject("Camera");
        eye.SetTag("MainCamera");
        eye.GetTransform().SetPosition({0, 0, -10});
        camera = eye.AddComponent<engine::Camera>();
        camera->orthographicSize = 8.0f;
        engine::SceneObject& area = world.CreateObject("Area");
        area.GetTransform().SetPosition({0, 0, 0});
        area.GetTransform().SetLocalScale({6, 6, 1});
        area.AddComponent<engine::BoxCollider2D>();
        engine::SceneObject& player = world.CreateObject("Player");
        player.SetTag("Player");
        player.GetTransform().SetPosition({1, 2, 0});
        player.AddComponent<engine::CircleCollider2D>();

        keys->GameMenu = QV::Modules::UI::QVMenu("Game");
        ui->Show(keys->GameMenu);
        input = std::make_shared<InputController>(ui, keys);
        connections.push_back(input->OnTouchDown().Connect(
            [this](bool onPlayer) { events.push_back(onPlayer ? "down on player" : "down"); }));
        connections.push_back(input->OnTouchUp().Connect([this] { events.push_back("up"); }));
        connections.push_back(input->OnBack().Connect([this] { events.push_back("back"); }));
    }

    Vector2 Screen(Vector2 world) const { return camera->WorldToScreenPoint({world.x, world.y, 0}).XY(); }
    // One frame of input: what was reported becomes the frame's state, then the container's tick.
    std::vector<std::string> Frame() {
        events.clear();
        Input::BeginFrame();
        input->Tick();
        return events;
    }
    void MouseAt(Vector2 world) { Input::ReportMousePosition(Screen(world)); }
    void Press(Vector2 world) {
        MouseAt(world);
        Input::ReportTouch(engine::kMouseTouchId, TouchPhase::Began, Screen(world));
    }
    using Events = std::vector<std::string>;
};

TEST_F(InputControllerTest, DesktopPressesTellWhetherAnyColliderUnderThemIsThePlayers) {
    Press({1.2f, 2.1f});
    EXPECT_EQ(Frame(), Events{"down on player"});
    EXPECT_NEAR(input->FingerPosition().x, 1.2f, 1e-3f);
    EXPECT_NEAR(input->FingerPosition().y, 2.1f, 1e-3f);
    Input::ReportTouch(engine::kMouseTouchId, TouchPhase::Ended, Screen({1.2f, 2.1f}));
    EXPECT_EQ(Frame(), Events{});  // releasing the button is not lifting the finger
    Press({-2.0f, -2.0f});         // under the area only
    EXPECT_EQ(Frame(), Events{"down"});
    MouseAt({3.0f, -1.0f});
    Input::ReportKey(engine::KeyCode::Space, true);
    EXPECT_EQ(Frame(), Events{"up"});
    EXPECT_NEAR(input->FingerPosition().x, 3.0f, 1e-3f);
}

TEST_F(InputControllerTest, OnlyTheGameMenuAloneLetsTouchesThroughButTheBackKeyAlwaysCounts) {
    MouseAt({1.0f, 1.0f});
    Frame();
    ui->ShowAdditiveMenu(QV::Modules::UI::QVMenu("GameOver"), false);
    Press({1.0f, 2.0f});
    Input::ReportKey(engine::KeyCode::Escape, true);
    EXPECT_EQ(Frame(), Events{});                         // the back key counts when it is released
    EXPECT_NEAR(input->FingerPosition().y, 1.0f, 1e-3f);  // kept while input is not read
    Input::ReportKey(engine::KeyCode::Escape, false);
    EXPECT_EQ(Frame(), Events{"back"});
    ui->Show(QV::Modules::UI::QVMenu("Settings"));
    Press({1.0f, 2.0f});
    EXPECT_EQ(Frame(), Events{});
}

TEST_F(InputControllerTest, OnAPhoneOnlyTheFirstTouchCountsAndACancelledOneRaisesNothing) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    Input::ReportTouch(1, TouchPhase::Began, Screen({1.0f, 2.0f}));
    EXPECT_EQ(Frame(), Events{"down on player"});
    Input::ReportTouch(2, TouchPhase::Began, Screen({-3.0f, 0.0f}));  // a second finger
    Input::ReportTouch(1, TouchPhase::Moved, Screen({2.0f, 0.5f}));
    EXPECT_EQ(Frame(), Events{});
    EXPECT_NEAR(input->FingerPosition().x, 2.0f, 1e-3f);
    EXPECT_EQ(Frame(), Events{});  // held still: nothing, the position stays
    Input::ReportTouch(1, TouchPhase::Ended, Screen({2.0f, 0.5f}));
    EXPECT_EQ(Frame(), Events{"up"});
    Frame();  // finger 1 is gone; finger 2 is the first touch now, held since it began
    Input::ReportTouch(2, TouchPhase::Canceled, Screen({-3.0f, 0.0f}));
    EXPECT_EQ(Frame(), Events{});
}

}  // namespace
}  // namespace MX::Scripts::Input
