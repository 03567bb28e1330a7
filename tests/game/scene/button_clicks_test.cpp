#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "QV.Modules.Settings/Controller/i_settings_command.h"
#include "QV.Modules.UI/Controller/ui_interfaces.h"
#include "engine/localization/localization.h"
#include "engine/render/camera.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Player/player_view.h"
#include "tests/game/scene/main_scene_screens.h"

namespace MX::Scene {
namespace {

// Mouse clicks on the game-over menu's buttons, as a window reports them, at the moments a
// click used to go unanswered: each click acts, once.
class ButtonClicks : public MainSceneScreens {
protected:
    // The centre of the button whose label reads the term's text.
    engine::Vector2 ButtonAt(const char* term) {
        const std::string text = engine::Localization::Instance().Get(term);
        for (engine::Label* label : world->FindObjectsOfType<engine::Label>()) {
            if (label->Text() != text || !label->GetSceneObject().ActiveInHierarchy()) continue;
            const engine::RectTransform& rect = *label->GetRectTransform();
            return rect.RootCanvas()->CanvasToScreenPoint(rect.ToCanvasPoint({0.0f, 0.0f}));
        }
        ADD_FAILURE() << "no button reads " << text;
        return {};
    }
    // The left button goes down and up over `at`: in one frame, or in two frames in a row.
    // `first` reports what came just before the press, between the same two frames.
    void Click(engine::Vector2 at, bool inOneFrame, const std::function<void()>& first) {
        engine::Input::ReportMousePosition(at);
        engine::Input::BeginFrame();
        if (first) first();
        engine::Input::ReportTouch(engine::kMouseTouchId, engine::TouchPhase::Began, at);
        if (inOneFrame) engine::Input::ReportTouch(engine::kMouseTouchId, engine::TouchPhase::Ended, at);
        world->Step(1.0f / 60.0f);
        if (!inOneFrame) {
            engine::Input::BeginFrame();
            engine::Input::ReportTouch(engine::kMouseTouchId, engine::TouchPhase::Ended, at);
            world->Step(1.0f / 60.0f);
        }
    }
};

TEST_F(ButtonClicks, AClickOnAGameOverButtonActsOnceWhateverTheMenusAreDoing) {
    auto keys = Resolve<Scripts::Data::GameSettingsData>();
    auto game = Resolve<Scripts::Game::IGameCommand>();
    // Ten game overs come: the rating prompt of the tenth would cover the menu.
    Resolve<QV::Modules::Settings::ISettingsCommand>()->SetBool(keys->RateUsShowedSetting, true);
    std::map<std::string, int> shown;
    auto counting = Resolve<QV::Modules::UI::IUIListener>()->OnMenuShow().Connect(
        [&shown](const QV::Modules::UI::QVMenu& menu) { ++shown[menu.Name()]; });
    // How a menu over the game-over menu goes away: by itself (no back key), or on the back key,
    // which comes up the frame before the click, or between the same two frames as the press.
    enum class Back { None, FrameBefore, WithThePress };
    const std::vector<Back> byTheBackKey{Back::FrameBefore, Back::WithThePress};
    const struct {
        const char* moment;
        std::function<void()> before;  // from the game menu, up to the back key
        std::vector<Back> backs;
        const char* button;
        QV::Modules::UI::QVMenu opens;
    } cases[] = {
        {"the game-over menu at rest", [&] { EndRun(3.0f); }, {Back::None}, "Menu/Play", keys->GameMenu},
        {"the game-over menu still fading in",
         [&] {
             game->GameStart();
             Step(5);
             game->GameOver();
             Step(4);
         },
         {Back::None},
         "Menu/Play",
         keys->GameMenu},
        {"the exit pop-up just answered",
         [&] {
             EndRun(3.0f);
             MainSceneScreens::Back();
             Step(30);
             Tap(engine::Localization::Instance().Get("PopUp/Stay"));
         },
         {Back::None},
         "GameOver/MusicMode",
         keys->MusicModeMenu},
        {"the settings closing",
         [&] {
             EndRun(3.0f);
             GameOver().OpenSettings();
         },
         byTheBackKey, "Menu/Play", keys->GameMenu},
        // The mode button reads "Endless" over the list, and "Music mode" again once it has gone.
        {"the music list left without a song",
         [&] {
             EndRun(3.0f);
             GameOver().SwitchGameMode();
         },
         byTheBackKey, "GameOver/Endless", keys->MusicModeMenu},
    };
    for (const auto& c : cases) {
        for (Back back : c.backs) {
            for (bool inOneFrame : {true, false}) {
                SCOPED_TRACE(std::string(c.moment) + (back == Back::WithThePress ? ", in the click's frame" : "") +
                             (inOneFrame ? ", down and up in one frame" : ", down and up in two frames"));
                Resolve<QV::Modules::UI::IUICommand>()->ShowMenu(keys->GameMenu, true);
                Resolve<Scripts::Game::IGameData>()->SetCurrentGameModeType(Scripts::Game::GameModeTypes::Endless);
                Step(30);
                c.before();
                if (back != Back::None) {
                    Step(30);
                    engine::Input::ReportKey(engine::KeyCode::Escape, true);
                }
                const engine::Vector2 at = ButtonAt(c.button);
                Step(1);
                if (back == Back::FrameBefore) engine::Input::ReportKey(engine::KeyCode::Escape, false);
                Step(1);  // the last key or touch report of the moment lands here: the click comes the frame after
                shown.clear();
                Click(at, inOneFrame, [back] {
                    if (back == Back::WithThePress) engine::Input::ReportKey(engine::KeyCode::Escape, false);
                });
                Step(30);
                EXPECT_EQ(shown[c.opens.Name()], 1) << "times the click opened " << c.opens.Name();
            }
        }
    }
}

// "No, thanks" on the revive offer lies where the game-over menu that follows it has its Play
// button: the click that closes the offer ends the run there, and starts no new one.
TEST_F(ButtonClicks, TheReviveOffersCloseActsOnceThoughPlayComesUpUnderThePointer) {
    auto game = Resolve<Scripts::Game::IGameCommand>();
    auto data = Resolve<Scripts::Game::IGameData>();
    int starts = 0;
    auto counting = Resolve<Scripts::Game::IGameListener>()->OnGameStart().Connect([&starts] { ++starts; });
    for (bool inOneFrame : {true, false}) {
        SCOPED_TRACE(inOneFrame ? "down and up in one frame" : "down and up in two frames");
        Resolve<QV::Modules::UI::IUICommand>()->ShowMenu(Resolve<Scripts::Data::GameSettingsData>()->GameMenu, true);
        Step(30);
        game->GameStart();
        Step(90);
        game->GamePause();
        Step(60);
        const engine::Vector2 at = ButtonAt("Revive/Close");
        // The run ended with the player's dot under the button.
        const engine::Vector3 spot = engine::Camera::Main()->ScreenToWorldPoint({at.x, at.y, 0.0f});
        world->FindObjectOfType<Scripts::Player::PlayerView>()->GetTransform().SetPosition({spot.x, spot.y, 0.0f});
        Step(1);
        starts = 0;
        Click(at, inOneFrame, {});
        Step(60);
        EXPECT_EQ(starts, 0) << "the click also started a run";
        EXPECT_FALSE(data->GameIsRunning());
        EXPECT_LT(engine::Vector2::Distance(ButtonAt("Menu/Play"), at), 100.0f)
            << "Play no longer lies under the close button";
    }
}

}  // namespace
}  // namespace MX::Scene
