#include <gtest/gtest.h>

#include <string>

#include "QV.Modules.UI/Controller/ui_interfaces.h"
#include "engine/render/camera.h"
#include "engine/ui/text_mesh.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Enemy/enemy_view.h"
#include "game/scripts/Player/player_view.h"
#include "game/scripts/UI/game_ui_view.h"
#include "game/scripts/UI/screen_placement.h"
#include "tests/game/scene/main_scene_screens.h"

namespace MX::Scene {
namespace {

class HudAndGameMenu : public MainSceneScreens {
protected:
    engine::TextMesh& Text(const std::string& name) {
        engine::Transform* hud = world->FindObjectOfType<Scripts::UI::GameUIView>()->GetTransform().Find(name);
        return *hud->Owner().GetComponent<engine::TextMesh>();
    }
};

// A run starts from the game menu only on a touch that begins on the player's dot.
TEST_F(HudAndGameMenu, OnlyATouchThatBeginsOnTheDotStartsARun) {
    auto game = Resolve<Scripts::Game::IGameData>();
    auto touch = [this](engine::Vector2 at) {  // a mouse press, as on the desktop
        for (auto phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended}) {
            engine::Input::BeginFrame();
            engine::Input::ReportMousePosition(at);
            engine::Input::ReportTouch(engine::kMouseTouchId, phase, at);
            world->Step(1.0f / 60.0f);
        }
        Step(5);
    };
    const engine::Vector3 dot = world->FindObjectOfType<Scripts::Player::PlayerView>()->GetTransform().Position();
    const engine::Vector3 onDot = engine::Camera::Main()->WorldToScreenPoint(dot);
    touch({onDot.x + 300.0f, onDot.y + 200.0f});
    EXPECT_FALSE(game->GameIsRunning()) << "beside the dot";
    touch(onDot.XY());
    EXPECT_TRUE(game->GameIsRunning()) << "on the dot";
}

// The hint follows the enemy, but a hint over an enemy at an edge would be cut off: it stays
// whole on screen (its width measured from its text).
TEST_F(HudAndGameMenu, TheTutorialHintStaysOnScreenOverAnEnemyAtAnEdge) {
    Resolve<Scripts::Game::IGameCommand>()->GameStart();
    Step(10);
    auto* enemy = world->FindObjectOfType<Scripts::Enemy::EnemyView>();
    engine::Transform& player = world->FindObjectOfType<Scripts::Player::PlayerView>()->GetTransform();
    const engine::Rect view = engine::Camera::Main()->WorldRect();
    engine::TextMesh& hint = Text("Tutorial Hint");
    const engine::Vector2 half = Scripts::UI::WorldSize(hint) * 0.5f;
    ASSERT_GT(half.x, 1.0f) << "the hint is measured";
    const struct {
        const char* edge;
        engine::Vector3 at;
    } cases[] = {{"right", {view.XMax() - 0.2f, 0.0f, 0.0f}},
                 {"left", {view.XMin() + 0.2f, 0.0f, 0.0f}},
                 {"top", {0.0f, view.YMax() - 0.2f, 0.0f}}};
    for (const auto& c : cases) {
        // The player comes near, so the enemy holds still and the hint shows over it.
        enemy->GetTransform().SetPosition(c.at);
        player.SetPosition(c.at * 0.4f);
        Step(2);
        ASSERT_TRUE(enemy->isTutorial && enemy->tutorialIsRunning) << c.edge;
        const engine::Vector3 p = hint.GetTransform().Position();
        EXPECT_GE(p.x - half.x, view.XMin()) << c.edge;
        EXPECT_LE(p.x + half.x, view.XMax()) << c.edge;
        EXPECT_LE(p.y + half.y, view.YMax()) << c.edge;
    }
}

// A head start counts the HUD's score up from 0.0 to the head start (30 for a best of 57.3)
// over five seconds; a run started before the end jumps the text to it at once.
TEST_F(HudAndGameMenu, AGiftHeadStartCountsTheScoreUpAndARunStartJumpsToItsEnd) {
    EndRun(57.3f);
    auto keys = Resolve<Scripts::Data::GameSettingsData>();
    Resolve<QV::Modules::UI::IUICommand>()->ShowMenu(keys->GameMenu, true);
    Step(30);
    Resolve<Scripts::Gifts::IGiftsListener>()->OnGiftTaken().Emit();
    engine::TextMesh& score = Text("Score");
    Step(150);  // half of the count-up
    const float shown = std::stof(score.Text());
    EXPECT_GT(shown, 0.0f);
    EXPECT_LT(shown, 30.0f);
    Resolve<Scripts::Game::IGameCommand>()->GameStart();
    EXPECT_EQ(score.Text(), "30.0");
    EXPECT_FLOAT_EQ(Resolve<Scripts::Game::IGameData>()->Timer(), 30.0f) << "the clock starts where the text ends";
}

// The back key asks before leaving only while the game menu is the one menu shown: over an
// additive menu it belongs to that menu. The menu the game starts on takes it from the start.
TEST_F(HudAndGameMenu, TheBackKeyOnTheGameMenuOpensTheExitPopUpOnlyWhenItIsAlone) {
    auto ui = Resolve<QV::Modules::UI::IUIData>();
    auto keys = Resolve<Scripts::Data::GameSettingsData>();
    ASSERT_EQ(ui->CurrentMenu(), keys->GameMenu);
    Back();
    Step(30);
    ASSERT_TRUE(ui->IsShowingPopUp()) << "the menu the game starts on";
    Resolve<QV::Modules::UI::IUICommand>()->HidePopUp(keys->ExitPopUp, true);
    Step(30);

    // Back to the game menu after a run.
    EndRun(3.0f);
    GameOver().PlayButton();
    Step(30);
    ASSERT_EQ(ui->CurrentMenu(), keys->GameMenu);
    Resolve<QV::Modules::UI::IUICommand>()->ShowAdditiveMenu(keys->MusicModeMenu, false);
    Step(30);
    Back();
    Step(30);
    EXPECT_FALSE(ui->IsShowingPopUp());
    EXPECT_EQ(ui->ShownMenusCount(), 1) << "the music-mode menu closed";
    Back();
    Step(30);
    EXPECT_TRUE(ui->IsShowingPopUp());
}

}  // namespace
}  // namespace MX::Scene
