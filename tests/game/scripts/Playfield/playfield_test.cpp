/*
 * Tests the camera's surrounding walls and the background's particle attraction inside a small
 * scene. MainCameraView builds four tagged walls as children of the camera, sized from the
 * screen's aspect ratio and the camera's orthographic size, so the screen size has to be set
 * before the component starts. BackgroundsView is driven by run events, menu changes and theme
 * colours, and is judged by the emitter's manipulators and the events broadcast.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/particle_component.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "game/scripts/Forces/screen_shaker.h"
#include "game/scripts/Playfield/backgrounds_view.h"
#include "game/scripts/Playfield/main_camera_view.h"
#include "tests/game/scripts/playfield_fixture.h"

namespace MX::Scripts::Playfield {
namespace {

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct PlayfieldTest : testing::PlayfieldFixture {
    engine::SceneObject& Camera() {
        engine::SceneObject& object = world.CreateObject("Main Camera");
        object.SetTag("MainCamera");
        object.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        object.AddComponent<engine::Camera>()->orthographicSize = 5.0f;
        return object;
    }
    engine::Transform& Wall(engine::SceneObject& camera, const std::string& name) {
        for (engine::Transform* child : camera.GetTransform().Children()) {
            if (child->Owner().Name() == name) return *child;
        }
        // A missing wall is recorded as a failure, and the camera's own transform is returned so
        // that the reference stays valid and the remaining checks can still run.
        ADD_FAILURE() << "no " << name;
        return camera.GetTransform();
    }
};

TEST_F(PlayfieldTest, WallsEncloseTheCameraViewWithTheirInnerFacesOnTheEdges) {
    const struct {
        int width, height;
        // The half height is the orthographic size, and the half width is that size times the
        // aspect ratio: 5 * 1080 / 1920 = 2.8125.
        float halfWidth, halfHeight;
    } screens[] = {{1080, 1920, 2.8125f, 5.0f}, {1920, 1080, 5.0f * 16.0f / 9.0f, 5.0f}};
    for (const auto& screen : screens) {
        engine::Screen::SetSize(screen.width, screen.height);
        engine::SceneObject& camera = Camera();
        camera.AddComponent<MainCameraView>();
        Frame();
        const float w = screen.halfWidth, h = screen.halfHeight;
        const struct {
            const char* name;
            engine::Vector3 position, scale;
        } walls[] = {
            {"RightCollider", {w + 2.0f, 0.0f, 0.0f}, {4.0f, 2 * h, 0.0f}},
            {"LeftCollider", {-w - 2.0f, 0.0f, 0.0f}, {4.0f, 2 * h, 0.0f}},
            {"TopCollider", {0.0f, h + 2.0f, 0.0f}, {2 * w, 4.0f, 0.0f}},
            {"BottomCollider", {0.0f, -h - 2.0f, 0.0f}, {2 * w, 4.0f, 0.0f}},
        };
        for (const auto& wall : walls) {
            engine::Transform& transform = Wall(camera, wall.name);
            EXPECT_EQ(transform.Owner().Tag(), "Wall");
            EXPECT_NE(transform.Owner().GetComponent<Forces::ScreenShakerNotifier>(), nullptr);
            ExpectNear(transform.Position(), wall.position);
            ExpectNear(transform.LocalScale(), wall.scale);
        }
        // The camera goes, and its walls with it, before the next screen size builds a new set.
        world.Destroy(camera);
        Frame();
    }
}

TEST_F(PlayfieldTest, WallsFollowTheCamerasShake) {
    engine::SceneObject& camera = Camera();
    camera.AddComponent<MainCameraView>();
    auto* shaker = camera.AddComponent<Forces::ScreenShaker>();
    Frame();
    // Read before the shake, as the later check compares the wall's shift with the camera's own.
    const float restX = Wall(camera, "RightCollider").Position().x;
    shaker->Shake({10.0f, 0.0f, 0.0f});
    Frame(0.02f);
    const float offset = camera.GetTransform().Position().x;
    EXPECT_GT(offset, 0.0f);
    EXPECT_NEAR(Wall(camera, "RightCollider").Position().x, restX + offset, 1e-4f);
}

TEST_F(PlayfieldTest, BackgroundAttractionWorksOnlyDuringARunAndColourChangesRecolourOnTheGameMenu) {
    keys->GameMenu = QV::Modules::UI::QVMenu("Game");
    keys->RecalculateColorsEvent = QV::Modules::Events::QVEvent("Colors", "Recalculate");
    engine::SceneObject& backgrounds = world.CreateObject("Backgrounds");
    engine::SceneObject& stars = world.CreateObject("Stars");
    // The emitter sits on a child while the view sits on the parent, so the view has to look for
    // emitters below its own object.
    stars.GetTransform().SetParent(&backgrounds.GetTransform(), false);
    auto* emitter = stars.AddComponent<engine::ParticleEmitter>();
    emitter->settings.manipulators.resize(2);
    backgrounds.AddComponent<BackgroundsView>();
    Frame();
    // Two separate checks, since neither is the opposite of the other: with one manipulator on and
    // one off, both return false and the test fails either way.
    auto enabled = [&] { return emitter->settings.manipulators[0].enabled && emitter->settings.manipulators[1].enabled; };
    auto disabled = [&] { return !emitter->settings.manipulators[0].enabled && !emitter->settings.manipulators[1].enabled; };
    EXPECT_TRUE(disabled());
    game->GameStart();
    EXPECT_TRUE(enabled());
    game->GamePause();
    EXPECT_TRUE(disabled());
    game->GameRevive();
    EXPECT_TRUE(disabled());  // a revive does not switch them on again
    // The new start switches the attraction on again, so that the game over has something to
    // switch off.
    game->GameStart();
    game->GameOver();
    EXPECT_TRUE(disabled());

    ui->Show(QV::Modules::UI::QVMenu("Settings"));
    themes->onEnemy.Emit(engine::Color(1, 0, 0));
    EXPECT_TRUE(events->broadcast.empty());
    ui->Show(keys->GameMenu);
    themes->onEnemy.Emit(engine::Color(0, 1, 0));
    // Exactly one broadcast: the red change made under the settings menu is not caught up on
    // later, and showing the game menu does not broadcast by itself.
    EXPECT_EQ(events->broadcast, std::vector<std::string>{keys->RecalculateColorsEvent.Name()});
}

}  // namespace
}  // namespace MX::Scripts::Playfield
