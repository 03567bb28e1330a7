/*
 * Checks how the player's body answers touches, run events and menu changes, using fakes for the
 * input, the game, the settings and the interface. A test sets the finger position, emits a touch
 * event and lets frames pass; the body then glides to the finger or, once attached, sits on it.
 * Run events reset that motion and switch the visibility of the sprite, the trail and the
 * particles. The fixture fills in the keys and the component's references before the first frame
 * and marks the run as under way after it.
 */
#include "game/scripts/Player/player_view.h"

#include <gtest/gtest.h>

#include "QV.Modules.GameCenter/Controller/game_center_interfaces.h"
#include "QV.Modules.Settings/Controller/settings_controller.h"
#include "engine/input/input.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "game/scripts/Input/input_interfaces.h"
#include "tests/game/scripts/playfield_fixture.h"

namespace MX::Scripts::Player {
namespace {

using engine::Vector2;
using QV::Modules::GameCenter::QVAchievement;

struct PlayerViewTest : testing::PlayfieldFixture {
    PlayerView* view = nullptr;
    engine::SceneObject* body = nullptr;
    engine::ParticleSystem* particles = nullptr;

    void SetUp() override {
        PlayfieldFixture::SetUp();
        keys->GameMenu = QV::Modules::UI::QVMenu("Game");
        keys->IsFirstRunSetting = QV::Modules::Settings::QVSetting({"FirstRun"});
        keys->TutorialDoneSetting = QV::Modules::Settings::QVSetting({"TutorialDone"});
        keys->TimeToPlayAchievement = QVAchievement("TimeToPlay");
        root->Container().Bind<Themes::IThemesCommand>().FromInstance(std::shared_ptr<Themes::IThemesCommand>());  // not called

        engine::SceneObject& camera = world.CreateObject("Camera");
        camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        camera.AddComponent<engine::Camera>()->orthographicSize = 8.0f;
        body = &world.CreateObject("Player");
        body->GetTransform().SetPosition({0.0f, -3.0f, 0.0f});
        view = body->AddComponent<PlayerView>();
        view->PlayerSprite = body->AddComponent<engine::SpriteRenderer>();
        view->PlayerSprite->SetSprite("Circle");
        view->normalSprite = "Circle";
        view->musicModeSprite = "Ring";
        auto* trail = body->AddComponent<engine::TrailRenderer>();
        // The second alpha key is 0.5 and not 1, so a trail brought back at its designed alpha can
        // be told from one that was simply made opaque.
        trail->colorGradient = engine::Gradient({{engine::Color::White(), 0.0f}}, {{1.0f, 0.0f}, {0.5f, 1.0f}});
        view->PlayerTrail = trail;
        particles = body->AddComponent<engine::ParticleSystem>();
        // This is the designed strength that the pressure test expects to get back, so it has to
        // be in place before the first frame.
        particles->settings.manipulators.emplace_back().strength = 2.0f;
        view->PlayerBackgroundParticles = particles;
        Frame();
        game->running = true;
        game->timerRunning = true;
    }
    Vector2 At() const { return body->GetTransform().Position().XY(); }
    float TrailAlpha() const { return view->PlayerTrail->colorGradient.AlphaKeys()[1].alpha; }
};

void ExpectAt(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST_F(PlayerViewTest, ATouchAwayFromTheBodyGlidesToTheFingerThenFollowsIt) {
    input->finger = {3.0f, 4.0f};
    // False reports a touch that missed the body, which starts the glide. Tests that need the body
    // attached at once emit true instead.
    input->onTouchDown.Emit(false);
    Run(0.05f);
    EXPECT_GT(At().y, -3.0f);
    EXPECT_LT(At().y, 4.0f);  // no teleport
    EXPECT_FALSE(view->IsTouchedPlayer());
    // 0.2 s after the touch the glide from (0, -3) to (3, 4) must be over and the body attached.
    Run(0.15f);
    ExpectAt(At(), {3.0f, 4.0f});
    EXPECT_TRUE(view->IsTouchedPlayer());
    input->finger = {-2.0f, 1.0f};
    Frame();
    ExpectAt(At(), {-2.0f, 1.0f});  // attached: exactly on the finger
    // The extra frame is needed because the position is published before the body moves: the frame
    // that took it to (-2, 1) had still published (3, 4).
    Frame();
    ExpectAt(player->PlayerPosition().XY(), {-2.0f, 1.0f});  // published at each frame's start

    input->onTouchUp.Emit();  // lifted: it settles on the last finger position, attached again
    Run(0.3f);
    ExpectAt(At(), {-2.0f, 1.0f});
    EXPECT_TRUE(view->IsTouchedPlayer());
}

TEST_F(PlayerViewTest, AResetDropsTheGlideInFlight) {
    // Pause and revive send the body back to (0, -3), while a game over leaves it where the glide
    // had brought it. Of the three, only a revive ends with the body in sight.
    const struct {
        const char* event;
        bool backHome, visible;
    } cases[] = {{"pause", true, false}, {"over", false, false}, {"revive", true, true}};
    for (const auto& c : cases) {
        // Each case needs the same start, since the game-over case leaves the body midway along
        // its glide.
        body->GetTransform().SetPosition({0.0f, -3.0f, 0.0f});
        game->running = true;
        input->finger = {3.0f, 4.0f};
        input->onTouchDown.Emit(false);
        Run(0.05f);
        const Vector2 midway = At();
        if (std::string(c.event) == "pause") game->GamePause();
        if (std::string(c.event) == "over") game->GameOver();
        if (std::string(c.event) == "revive") game->GameRevive();
        game->running = false;  // hidden, between runs: nothing but the glide could move it
        // Longer than a whole glide takes, so one that had survived the reset would have reached
        // (3, 4) by now.
        Run(0.3f);
        ExpectAt(At(), c.backHome ? Vector2{0.0f, -3.0f} : midway);
        EXPECT_FALSE(view->IsTouchedPlayer()) << c.event;
        EXPECT_EQ(view->PlayerSprite->color.a, c.visible ? 1.0f : 0.0f) << c.event;
        EXPECT_EQ(TrailAlpha(), c.visible ? 0.5f : 0.0f) << c.event;
    }
}

TEST_F(PlayerViewTest, TheScoreClockStandsStillWhileTheBodyIsOutOfSight) {
    input->onTouchDown.Emit(true);
    input->finger = {30.0f, 0.0f};
    Frame();
    Frame();
    // Two frames have passed with the body outside the view, yet the list holds a single call: the
    // clock is paused when the body leaves, not once for each frame it stays away. The return
    // works the same way.
    EXPECT_EQ(game->calls, std::vector<std::string>{"PauseScore"});
    input->finger = {0.0f, 0.0f};
    Frame();
    Frame();
    EXPECT_EQ(game->calls, (std::vector<std::string>{"PauseScore", "UnPauseScore"}));
}

TEST_F(PlayerViewTest, TouchPressureAboveAThresholdStrengthensTheParticlePull) {
    input->onTouchDown.Emit(true);
    const struct {
        int finger;
        // Above the threshold the strength is 15 times the pressure: 0.5 gives 7.5 and 1.0 gives
        // 15. At exactly 0.15 the product would be 2.25, so the expected 2.0 shows that the
        // threshold itself does not count as pressed.
        float pressure, strength;
    } cases[] = {
        {engine::kMouseTouchId, 1.0f, 2.0f},  // the mouse reports no pressure
        {1, 0.5f, 7.5f},
        {1, 1.0f, 15.0f},
        {1, 0.15f, 2.0f},  // at the threshold: back to the designed strength
    };
    for (const auto& c : cases) {
        // The previous case's touch is dropped first, because the cases reuse finger 1 and each
        // reports it as just begun.
        engine::Input::Reset();
        engine::Input::ReportTouch(c.finger, engine::TouchPhase::Began, {540.0f, 960.0f}, c.pressure);
        engine::Input::BeginFrame();
        Frame();
        EXPECT_FLOAT_EQ(particles->settings.manipulators[0].strength, c.strength) << c.pressure;
    }
}

TEST_F(PlayerViewTest, RunEventsGrantTheFirstRunAchievementMarkTheTutorialAndPickThePicture) {
    settings->SetBool(keys->IsFirstRunSetting, true);
    gameCenter->completeOnSubmit = false;  // until the service reports it completed
    game->GameStart();
    game->GameStart();
    gameCenter->completed.insert("TimeToPlay");
    game->GameStart();
    // Three starts make two submissions. The second start submits again because the first was not
    // confirmed as completed; the third finds the achievement completed and stays quiet.
    EXPECT_EQ(gameCenter->submitted, (std::vector<std::string>{"TimeToPlay", "TimeToPlay"}));

    // Five seconds is far longer than the test runs, so the tween can become inactive only because
    // the revive stops it, found by its "Tutorial" id.
    engine::Tween sceneTween = engine::Tweens::DelayedCall(5.0f, [] {}).SetId("Tutorial");
    game->GameRevive();
    EXPECT_FALSE(sceneTween.IsActive());
    EXPECT_TRUE(settings->GetBool(keys->TutorialDoneSetting));

    game->mode = Game::GameModeTypes::MusicMode;
    ui->Show(QV::Modules::UI::QVMenu("Settings"));
    // Neither the change of mode nor another menu swaps the sprite; it is picked when the game
    // menu is shown.
    EXPECT_EQ(view->PlayerSprite->GetSprite()->name, "Circle");
    ui->Show(keys->GameMenu);
    EXPECT_EQ(view->PlayerSprite->GetSprite()->name, "Ring");
}

// The motes go and come back with the body itself.
TEST_F(PlayerViewTest, TheMotesRoundTheBodyGoAtGameOverAndComeBackWithTheMenu) {
    for (int frame = 0; frame < 60; ++frame) Frame();
    ASSERT_GT(particles->ParticleCount(), 0u);
    game->GameOver();
    Frame();
    // Zero after a single frame means the live particles are removed at once and not left to fade
    // out.
    EXPECT_EQ(particles->ParticleCount(), 0u);
    EXPECT_FALSE(particles->IsEmitting());
    ui->Show(keys->GameMenu);
    for (int frame = 0; frame < 60; ++frame) Frame();
    EXPECT_TRUE(particles->IsEmitting());
    EXPECT_GT(particles->ParticleCount(), 0u);
}

}  // namespace
}  // namespace MX::Scripts::Player
