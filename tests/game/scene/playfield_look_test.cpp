/*
 * Draws the playfield in two themes and during a run, and compares each picture with a golden
 * image. A test calls Build for the scene, adds enemies, advances them with Glides and ends with
 * Shoot. The pictures can repeat because the random generator is seeded before objects are made,
 * time moves in fixed steps, and enemy positions are computed from one shared clock instead of by
 * physics.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include <unistd.h>

#include "engine/core/random.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_object.h"
#include "game/scene/templates/playfield_templates.h"
#include "game/scripts/Colors/color_set.h"
#include "game/scripts/Forces/screen_shaker.h"
#include "game/scripts/Player/player_view.h"
#include "game/scripts/Playfield/main_camera_view.h"
#include "tests/e2e/golden_image.h"
#include "tests/game/scripts/playfield_fixture.h"

namespace MX::Scene {
namespace {

using engine::Color;
using engine::Vector2;
using QV::Modules::Pools::QVPrefab;
using Scripts::Colors::ColorTypes;

// The order here is background, player, enemy, while Build fills the fixture's theme as enemy,
// player, background.
struct Theme {
    Color background, player, enemy;
};
constexpr Theme kDay{{0.94f, 0.94f, 0.94f}, {0.2f, 0.5f, 1.0f}, {0.95f, 0.25f, 0.35f}};
constexpr Theme kNight{{0.08f, 0.08f, 0.1f}, {1.0f, 0.84f, 0.1f}, {0.25f, 0.9f, 0.8f}};

// The playfield drawn headless at 1080 x 1920 from a seeded scene: camera, walls, background
// dust, the player, enemy bodies, and the pooled rockets and effects from their templates.
struct PlayfieldLook : Scripts::testing::PlayfieldFixture {
    std::unique_ptr<engine::Display> display;
    std::filesystem::path shot;

    // The base SetUp comes first, as the world, the container and the keys used below belong to
    // it. The seed is set before any object is built, so the random draws follow the same sequence
    // in each test.
    void SetUp() override {
        PlayfieldFixture::SetUp();
        engine::Random::InitState(2026);
        display = engine::Display::Open({true});
        ASSERT_NE(display, nullptr);
        RegisterPlayfieldTemplates(world.Templates());
        // Binds a null pointer: the container knows the type, but there is no themes command
        // behind it.
        root->Container().Bind<Scripts::Themes::IThemesCommand>().FromInstance(std::shared_ptr<Scripts::Themes::IThemesCommand>());
        keys->RocketPrefab = QVPrefab("Game", kRocketTemplate);
        keys->RocketExplosionPrefab = QVPrefab("Game", kRocketExplosionTemplate);
    }
    void TearDown() override {
        // The world belongs to the base class and outlives this class's display, so the render
        // system must let go of the display's graphics first.
        world.Service<engine::RenderSystem>().SetGraphics(nullptr);
        if (!HasFailure()) std::filesystem::remove(shot);  // a failed one stays to be looked at
    }

    void Build(const Theme& theme) {
        // Set before the objects are created, so that they find the colours when they start.
        themes->theme = {theme.enemy, theme.player, theme.background};
        engine::SceneObject& camera = world.CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        // Half the visible height: 19.2 units over 1920 pixels give 100 pixels a unit, and 1080
        // pixels show x from -5.4 to 5.4.
        camera.AddComponent<engine::Camera>()->orthographicSize = 9.6f;
        camera.AddComponent<Scripts::Colors::ColorSet>()->ColorType = ColorTypes::Background;
        camera.AddComponent<Scripts::Playfield::MainCameraView>();
        camera.AddComponent<Scripts::Forces::ScreenShaker>();

        BuildBackgrounds(world.CreateObject("Backgrounds"), nullptr);

        engine::SceneObject& body = world.CreateObject("Player");
        body.GetTransform().SetPosition({0.0f, -5.0f, 0.0f});
        BuildPlayerBody(body);
        // The finger rests where the body stands, so the player is not drawn away from its place.
        input->finger = {0.0f, -5.0f};
        Frame();
        Run(4.0f);  // the dust settles in
    }
    // An enemy body that glides along a straight line (the bodies' own movement is the enemy's
    // views', not shown here).
    struct Glide {
        // The object belongs to the world; this is a plain pointer to it. Velocity is in units per
        // second.
        engine::SceneObject* body;
        Vector2 from, velocity;
    };
    std::vector<Glide> glides;
    // One clock for all glides, never set back within a test. An enemy added after a call to
    // Glides would therefore jump ahead by the time already passed, so the tests add theirs first.
    float glideTime = 0.0f;

    void Enemy(Vector2 at, Vector2 velocity, float size) {
        engine::SceneObject& enemy = world.CreateObject("Enemy");
        enemy.GetTransform().SetPosition({at.x, at.y, 0.0f});
        enemy.GetTransform().SetLocalScale({size, size, 1.0f});
        BuildEnemyBody(enemy);
        // Physics must not move the body, since Glides sets its position directly.
        enemy.GetComponent<engine::Rigidbody2D>()->SetSimulated(false);
        glides.push_back({&enemy, at, velocity});
    }
    void Glides(float seconds) {
        // The small margin absorbs rounding in the summed steps, so that 0.3 s gives 18 steps and
        // not a 19th.
        for (float t = 0.0f; t < seconds - 1e-6f; t += 1.0f / 60.0f) {
            glideTime += 1.0f / 60.0f;
            for (const Glide& glide : glides) {
                // Computed from the start point each time, so errors do not add up: from (3.5, 6)
                // at (-5, 1.5) a second, 0.9 s leads to about (-1, 7.35).
                const Vector2 at = glide.from + glide.velocity * glideTime;
                glide.body->GetTransform().SetPosition({at.x, at.y, 0.0f});
            }
            Frame();
        }
    }
    // Only the shot is drawn: the simulation does not depend on drawing.
    std::filesystem::path Shoot(const std::string& name) {
        // Attached here for the first time, so the earlier frames ran without drawing. The frame
        // below also advances the simulation by one step, though the glides stay where they are.
        world.Service<engine::RenderSystem>().SetGraphics(&display->GetGraphics());
        display->Clear(Color::Black());
        Frame();
        // Named for this process: other checkouts draw the same shots at the same time.
        shot = std::filesystem::temp_directory_path() / ("zarvo-" + std::to_string(::getpid()) + "-" + name);
        EXPECT_TRUE(display->SaveScreenshot(shot.string()));
        display->Present();
        return shot;
    }
};

TEST_F(PlayfieldLook, AtRestByDay) {
    Build(kDay);
    Enemy({0.0f, 3.0f}, {}, 1.3f);
    Glides(0.5f);
    zarvo::e2e::ExpectMatchesGolden(Shoot("playfield_day.png"), "playfield_day.png");
}

// Same layout and seed as the day picture; the theme is what differs.
TEST_F(PlayfieldLook, AtRestByNight) {
    Build(kNight);
    Enemy({0.0f, 3.0f}, {}, 1.3f);
    Glides(0.5f);
    zarvo::e2e::ExpectMatchesGolden(Shoot("playfield_night.png"), "playfield_night.png");
}

TEST_F(PlayfieldLook, ARunWithDuplicatesRocketsAndAnExplosion) {
    Build(kNight);
    // Switched on after Build, so the settling time is not part of the run.
    game->running = true;
    Enemy({-3.5f, 1.0f}, {4.0f, 3.0f}, 1.3f);
    Enemy({3.5f, 6.0f}, {-5.0f, 1.5f}, 1.0f);
    Enemy({3.0f, -1.0f}, {1.0f, -5.0f}, 1.0f);
    Glides(0.3f);
    // The rockets start near the top edge at 9.6 and have 0.6 s to fly before the picture: 0.45 s,
    // then the 0.15 s that the explosion gets to develop.
    for (Vector2 at : {Vector2{-4.0f, 8.0f}, Vector2{4.0f, 8.5f}, Vector2{0.5f, 9.0f}}) {
        pools->Spawn(keys->RocketPrefab, engine::Vector3(at.x, at.y, 0.0f));
    }
    Glides(0.45f);
    pools->Spawn(keys->RocketExplosionPrefab, engine::Vector3(-2.5f, -2.0f, 0.0f));
    Glides(0.15f);
    zarvo::e2e::ExpectMatchesGolden(Shoot("playfield_run.png"), "playfield_run.png");
}

}  // namespace
}  // namespace MX::Scene
