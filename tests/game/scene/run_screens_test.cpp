#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "QV.Components.UI/Buttons/qv_button.h"
#include "QV.Core/Root/qv_context_root.h"
#include "QV.Modules.Settings/Controller/i_settings_command.h"
#include "QV.Modules.UI/Controller/ui_interfaces.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/localization/localization.h"
#include "engine/native/native_services.h"
#include "engine/native/recording/recording_ad_network.h"
#include "engine/native/share_intent.h"
#include "engine/platform/display.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/scene/main_scene.h"
#include "game/scene/ui_builder.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Game/game_interfaces.h"
#include "game/scripts/Generation/generation_interfaces.h"
#include "game/scripts/Gifts/gifts_interfaces.h"
#include "game/scripts/Input/input_interfaces.h"
#include "game/scripts/Themes/themes_interfaces.h"
#include "game/scripts/UI/Gift/gift_menu_view.h"
#include "game/scripts/UI/Gift/gift_timer_view.h"
#include "game/scripts/UI/Sharing/screenshot_camera_view.h"
#include "game/scripts/UI/game_over_menu_view.h"
#include "tests/e2e/golden_image.h"
#include "tests/game/scene/main_scene_screens.h"

namespace MX::Scene {
namespace {

// Keeps the pictures handed to the share sheet.
struct PictureShare final : engine::native::IShareIntent {
    std::vector<engine::Bitmap> pictures;
    void ShareImage(const std::string&, const std::string&, const engine::Bitmap& picture) override {
        pictures.push_back(picture);
    }
    bool OpenLink(const std::string&) override { return true; }
};

using RunScreens = MainSceneScreens;

// The score header and the endless images, with the button to music mode; nothing of the track's look.
void ExpectEndlessLookWhole(Scripts::UI::GameOverMenuView& menu) {
    for (auto [object, shown] : {std::pair{&menu.currentScoreHeader, true}, std::pair{&menu.normalSprite, true},
                                 std::pair{&menu.musicSmallSprite, true}, std::pair{&menu.musicTrackHeader, false},
                                 std::pair{&menu.musicSprite, false}, std::pair{&menu.normalSmallSprite, false}}) {
        EXPECT_EQ((*object)->ActiveSelf(), shown) << (*object)->Name();
    }
}

TEST_F(RunScreens, AnEndlessGameOverWithANewBestShowsTheScoresAndCountsTheGame) {
    EndRun(57.3f);
    auto keys = Resolve<Scripts::Data::GameSettingsData>();
    EXPECT_EQ(Resolve<QV::Modules::UI::IUIData>()->CurrentMenu(), keys->GameOverMenu);
    EXPECT_EQ(GameOver().currentScore->Text(), "57.3");
    EXPECT_EQ(GameOver().bestScore->Text(), "57.3");
    EXPECT_EQ(Resolve<QV::Modules::Settings::ISettingsCommand>()->GetInt(keys->GamesPlayedSetting), 1);
    ExpectGolden("game_over_endless_best.png");
}

TEST_F(RunScreens, TheBackKeyOpensTheExitPopUpAndClosesItAgain) {
    EndRun(3.0f);
    auto ui = Resolve<QV::Modules::UI::IUIData>();
    auto keys = Resolve<Scripts::Data::GameSettingsData>();
    Back();
    Step(30);
    ASSERT_TRUE(ui->IsShowingPopUp());
    // The menu below sees the pop-up's menu open and leaves the back key to the pop-up.
    Back();
    Step(30);
    EXPECT_FALSE(ui->IsShowingPopUp());
    EXPECT_EQ(ui->CurrentMenu(), keys->GameOverMenu);
    Back();
    Step(30);
    ASSERT_TRUE(ui->IsShowingPopUp());
    ExpectGolden("exit_pop_up.png");
}

// The quiet answers close their pop-ups and do nothing else: no quitting, no rating.
TEST_F(RunScreens, StayAndLaterCloseTheirPopUps) {
    EndRun(3.0f);
    auto ui = Resolve<QV::Modules::UI::IUIData>();
    auto keys = Resolve<Scripts::Data::GameSettingsData>();
    for (auto [popUp, answer] : {std::pair{keys->ExitPopUp, "Stay"}, std::pair{keys->RateUsPopUp, "Later"}}) {
        Resolve<QV::Modules::UI::IUICommand>()->ShowPopUp(popUp, false, "", "");
        Step(30);
        ASSERT_TRUE(ui->IsShowingPopUp());
        Tap(answer);
        Step(30);
        EXPECT_FALSE(ui->IsShowingPopUp()) << answer;
    }
    EXPECT_FALSE(engine::Application::IsQuitting());
    EXPECT_FALSE(Resolve<QV::Modules::Settings::ISettingsCommand>()->GetBool(keys->RateUsShowedSetting));
    EXPECT_EQ(ui->CurrentMenu(), keys->GameOverMenu);
}

TEST_F(RunScreens, TheSettingsOpenOverTheGameOverMenuAndTheBackKeyClosesThemOnly) {
    EndRun(3.0f);
    auto ui = Resolve<QV::Modules::UI::IUIData>();
    auto keys = Resolve<Scripts::Data::GameSettingsData>();
    Step(30);
    GameOver().OpenSettings();
    Step(30);
    EXPECT_EQ(ui->ShownMenusCount(), 2);  // the settings over the game-over menu
    Back();
    Step(30);
    EXPECT_EQ(ui->ShownMenusCount(), 1);
    EXPECT_EQ(ui->CurrentMenu(), keys->GameOverMenu);
    EXPECT_FALSE(ui->IsShowingPopUp());
}

// After an endless run the mode button opens the music list; leaving it without a song brings
// back the endless screen whole: its mode, labels, images and the next endless enemy.
TEST_F(RunScreens, LeavingTheMusicListWithoutASongShowsTheEndlessGameOverWhole) {
    EndRun(12.0f);
    auto game = Resolve<Scripts::Game::IGameData>();
    auto ui = Resolve<QV::Modules::UI::IUIData>();
    std::vector<Scripts::Enemy::Configuration::EnemyTypes> asked;
    auto connection = Resolve<Scripts::Generation::IGenerationListener>()->OnGenerateNewEnemy().Connect(
        [&asked](Scripts::Enemy::Configuration::EnemyTypes type) { asked.push_back(type); });
    GameOver().SwitchGameMode();
    Step(30);
    ASSERT_EQ(ui->ShownMenusCount(), 2) << "the music list is open";
    EXPECT_EQ(game->CurrentGameModeType(), Scripts::Game::GameModeTypes::MusicMode);
    Back();
    Step(30);
    auto& menu = GameOver();
    EXPECT_EQ(ui->ShownMenusCount(), 1);
    EXPECT_EQ(game->CurrentGameModeType(), Scripts::Game::GameModeTypes::Endless);
    ExpectEndlessLookWhole(menu);
    EXPECT_EQ(menu.bestScore->Text(), "12.0");
    ASSERT_FALSE(asked.empty());
    EXPECT_NE(asked.back(), Scripts::Enemy::Configuration::EnemyTypes::Deciherzer);
}

// The banner is up whenever the game-over menu is the top menu, also after a menu over it closed.
TEST_F(RunScreens, TheBannerComesBackWhenTheSettingsOrAPopUpCloseOverTheGameOverMenu) {
    auto network = std::make_shared<engine::native::RecordingAdNetwork>();
    engine::native::NativeServices::Current().SetAdNetwork(network);
    auto banner = [&network] {
        const auto& calls = network->Calls();
        const auto last = std::find_if(calls.rbegin(), calls.rend(), [](const std::string& call) {
            return call.rfind("ShowBanner", 0) == 0 || call.rfind("HideBanner", 0) == 0;
        });
        return last == calls.rend() ? std::string() : *last;
    };
    EndRun(3.0f);
    EXPECT_EQ(banner(), "ShowBanner(bottom)");
    GameOver().OpenSettings();
    Step(30);
    EXPECT_EQ(banner(), "HideBanner()") << "under the settings";
    Back();
    Step(30);
    EXPECT_EQ(banner(), "ShowBanner(bottom)") << "the settings closed";
    Back();
    Step(30);
    ASSERT_TRUE(Resolve<QV::Modules::UI::IUIData>()->IsShowingPopUp());
    EXPECT_EQ(banner(), "HideBanner()") << "under the exit pop-up";
    Tap("Stay");
    Step(30);
    EXPECT_EQ(banner(), "ShowBanner(bottom)") << "the pop-up closed";
}

// The endless result comes with the endless mode: the game over is handled in music mode, then
// the mode button and Play act as the screen shows.
TEST_F(RunScreens, AMusicModeGameOverWithoutATrackShowsTheEndlessGameOverWholeAndCountsNoGame) {
    auto game = Resolve<Scripts::Game::IGameData>();
    game->SetCurrentGameModeType(Scripts::Game::GameModeTypes::MusicMode);
    Scripts::Game::GameModeTypes modeAtGameOver = Scripts::Game::GameModeTypes::Endless;
    auto atGameOver = Resolve<Scripts::Game::IGameListener>()->OnGameOver().Connect(
        [&] { modeAtGameOver = game->CurrentGameModeType(); });
    EndRun(4.5f);
    auto keys = Resolve<Scripts::Data::GameSettingsData>();
    EXPECT_EQ(modeAtGameOver, Scripts::Game::GameModeTypes::MusicMode) << "as the game over was handled";
    EXPECT_EQ(game->CurrentGameModeType(), Scripts::Game::GameModeTypes::Endless);
    ExpectEndlessLookWhole(GameOver());
    EXPECT_EQ(GameOver().currentScore->Text(), "4.5");
    EXPECT_EQ(Resolve<QV::Modules::Settings::ISettingsCommand>()->GetInt(keys->GamesPlayedSetting), 0);
    // The button that reads "Music mode" goes to music mode.
    GameOver().SwitchGameMode();
    Step(30);
    EXPECT_EQ(game->CurrentGameModeType(), Scripts::Game::GameModeTypes::MusicMode);
    EXPECT_EQ(Resolve<QV::Modules::UI::IUIData>()->ShownMenusCount(), 2) << "the music list is open";
}

TEST_F(RunScreens, TheSettingsScreenInEnglishMatchesItsGoldenImage) {
    auto keys = Resolve<Scripts::Data::GameSettingsData>();
    Resolve<QV::Modules::UI::IUICommand>()->ShowMenu(keys->SettingsMenu, false);
    Step(60);
    ExpectGolden("settings_english.png");
}

TEST_F(RunScreens, TheGiftScreenMatchesItsGoldenImage) {
    auto keys = Resolve<Scripts::Data::GameSettingsData>();
    Resolve<QV::Modules::UI::IUICommand>()->ShowAdditiveMenu(keys->GiftMenu, false);
    Step(90);
    ExpectGolden("gift_menu.png");
}

TEST_F(RunScreens, SharingSendsOnePictureOfTheBestScorePerRequest) {
    EndRun(57.3f);
    EndRun(12.0f);
    auto share = std::make_shared<PictureShare>();
    engine::native::NativeServices::Current().SetShare(share);
    GameOver().Share();
    GameOver().Share();
    Step(3);
    ASSERT_EQ(share->pictures.size(), 1u) << "two presses before a frame capture once";
    auto* camera = world->FindObjectOfType<Scripts::UI::ScreenshotCameraView>(true);
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(camera->renderTexture->Pixels()) << "the picture is handed on, not kept with the texture";
    const auto shot = std::filesystem::temp_directory_path() / "zarvo_shared_picture.png";
    ASSERT_TRUE(share->pictures.front().SavePng(shot.string()));
    zarvo::e2e::ExpectMatchesGolden(shot, "shared_picture.png");
}

// The game-over buttons look as they did once the pointer has pressed them or rested on them
// and gone (after sharing the share button had all but vanished), and a glass button under the
// pointer stays glass instead of a flat grey that hides its label.
TEST_F(RunScreens, AButtonComesBackToItsLookAfterThePointer) {
    EndRun(57.3f);
    auto share = std::make_shared<PictureShare>();
    engine::native::NativeServices::Current().SetShare(share);
    const struct {
        const char* name;
        bool press;  // the play button is only hovered: a press starts a run
    } cases[] = {{"Share", true}, {"Play", false}, {"Switch Mode", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QV::Components::UI::QVButton* button = nullptr;
        for (auto* candidate : world->FindObjectsOfType<QV::Components::UI::QVButton>()) {
            if (candidate->GetSceneObject().Name() == c.name) button = candidate;
        }
        ASSERT_TRUE(button);
        const engine::Image& image = *button->GetSceneObject().GetComponent<engine::Image>();
        const engine::Color look = (image.color * image.Tint());
        const engine::RectTransform& rect = *button->GetSceneObject().GetComponent<engine::RectTransform>();
        const engine::Vector2 on = rect.RootCanvas()->CanvasToScreenPoint(rect.ToCanvasPoint({0.0f, 0.0f}));
        auto pointerAt = [&](engine::Vector2 at, int frames) {
            for (int frame = 0; frame < frames; ++frame) {
                engine::Input::BeginFrame();
                engine::Input::ReportMousePosition(at);
                world->Step(1.0f / 60.0f);
            }
        };
        if (c.press) Tap(ButtonLabel(*button).Text());
        pointerAt(on, 30);
        const engine::Color resting = (image.color * image.Tint());
        EXPECT_NE(resting, look) << "the pointer on it shows";
        if (look.a < 0.5f) {
            EXPECT_LT(resting.a, 0.5f) << "the glass button turns opaque";
            EXPECT_GE(std::min({resting.r, resting.g, resting.b}), 0.5f) << "the glass button turns dark";
        }
        pointerAt({0.0f, 0.0f}, 30);
        const engine::Color after = (image.color * image.Tint());
        for (const auto& [now, before] :
             {std::pair{after.r, look.r}, {after.g, look.g}, {after.b, look.b}, {after.a, look.a}}) {
            EXPECT_NEAR(now, before, 0.01f);
        }
    }
    EXPECT_EQ(share->pictures.size(), 1u);
}

// The head start is for endless: a gift opened after a music-mode run leaves music mode and asks
// for the next endless enemy, as the mode switch does.
TEST_F(RunScreens, AGiftTakenAfterAMusicModeRunLeavesMusicMode) {
    auto game = Resolve<Scripts::Game::IGameData>();
    game->SetCurrentGameModeType(Scripts::Game::GameModeTypes::MusicMode);
    std::vector<Scripts::Enemy::Configuration::EnemyTypes> asked;
    auto connection = Resolve<Scripts::Generation::IGenerationListener>()->OnGenerateNewEnemy().Connect(
        [&asked](Scripts::Enemy::Configuration::EnemyTypes type) { asked.push_back(type); });
    auto keys = Resolve<Scripts::Data::GameSettingsData>();
    Resolve<QV::Modules::UI::IUICommand>()->ShowAdditiveMenu(keys->GiftMenu, false);
    Step(30);
    auto* gift = world->FindObjectOfType<Scripts::UI::GiftMenuView>();
    gift->OpenGift();
    gift->OpenGift();
    Step(150);  // two seconds and a half
    EXPECT_EQ(game->CurrentGameModeType(), Scripts::Game::GameModeTypes::Endless);
    // One new enemy, drawn from the endless types (the event names the type chosen).
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked.front(), Scripts::Enemy::Configuration::EnemyTypes::Deciherzer);
}

}  // namespace
}  // namespace MX::Scene
