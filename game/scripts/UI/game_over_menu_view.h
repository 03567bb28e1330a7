#pragma once
// The menu after every run, in the style of the mode just played (game_over_rules.h has the
// rules): the result labels, the games played with the rating prompt and their achievements,
// a new best on the leaderboard, at most one result card, the localized best line, and the
// buttons to play again, switch between endless and music mode, and share the best score.
// The screen shows one mode whole: the music list that the switch opened over an endless result,
// left without a song, takes the mode back to endless.

#include <memory>
#include <vector>

#include "QV.Modules.GameCenter/Controller/game_center_interfaces.h"
#include "QV.Modules.Music/Controller/music_interfaces.h"
#include "QV.Modules.Pools/pools_interfaces.h"
#include "QV.Modules.Settings/Controller/i_settings_command.h"
#include "QV.Modules.Sounds/Controller/sound_interfaces.h"
#include "QV.Modules.UI/Views/qv_menu_view.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Game/game_interfaces.h"
#include "game/scripts/Generation/generation_interfaces.h"
#include "game/scripts/Input/input_interfaces.h"
#include "game/scripts/MusicMode/music_mode_interfaces.h"
#include "game/scripts/MusicMode/music_mode_view.h"
#include "game/scripts/Themes/themes_interfaces.h"
#include "game/scripts/UI/GameOver/card_view.h"
#include "game/scripts/UI/Sharing/screenshot_camera_view.h"

namespace engine {
class SceneObject;
}

namespace MX::Scripts::UI {

class GameOverMenuView final : public QV::Modules::UI::QVMenuView {
public:
    static constexpr const char* kFullTypeName = "MX.Scripts.UI.GameOverMenuView";

    // Designer-set.
    engine::Ref<engine::SceneObject> currentScoreHeader;
    engine::Ref<engine::SceneObject> musicTrackHeader;
    engine::Ref<engine::Label> currentScore;
    engine::Ref<engine::Label> bestScore;
    engine::Ref<engine::Label> bestLine;  // "Best 57.3" in the current language
    engine::Ref<engine::SceneObject> normalSprite;
    engine::Ref<engine::SceneObject> musicSprite;
    engine::Ref<engine::SceneObject> musicSmallSprite;
    engine::Ref<engine::SceneObject> normalSmallSprite;
    std::vector<engine::Ref<CardView>> cardViews;
    engine::Ref<ScreenshotCameraView> sharingView;
    engine::Ref<MusicMode::MusicModeView> musicModeView;

    // Bound to the menu's buttons.
    void PlayButton();
    void SwitchGameMode();
    void Share();
    // Opens the settings over this menu; the back key closes them again.
    void OpenSettings();
    void GenerateNewCard();

    CardView* LastCardView() const { return lastCardView.Get(); }

    void Inject(engine::Injector& in) override;

protected:
    void InitializeMenu() override;
    void OnMenuShow() override;
    void OnMenuHide() override;
    void OnUpdate() override;

private:
    void OnGameOver();
    // A music-mode game over without a track shows the endless result: the mode follows it once
    // every listener has handled the game over in music mode (the next frame, or the first click).
    void SettleEndlessResult();
    void OnMenuCloseOver(const QV::Modules::UI::QVMenu& menu);
    void SetModeObjects(bool isEndless);
    void ShowBestLine();
    CardView* NextCard() const;

    std::shared_ptr<Game::IGameData> gameData;
    std::shared_ptr<Game::IGameListener> gameListener;
    std::shared_ptr<QV::Modules::Settings::ISettingsCommand> settingsCommand;
    std::shared_ptr<QV::Modules::Pools::IPoolsCommand> poolsCommand;
    std::shared_ptr<MusicMode::IMusicModeData> musicModeData;
    std::shared_ptr<QV::Modules::GameCenter::IGameCenterData> gameCenterData;
    std::shared_ptr<QV::Modules::GameCenter::IGameCenterCommand> gameCenterCommand;
    std::shared_ptr<Themes::IThemesCommand> themesCommand;
    std::shared_ptr<Generation::IGenerationCommand> generationCommand;
    std::shared_ptr<Data::GameSettingsData> gameSettings;
    std::shared_ptr<QV::Modules::Music::IQVMusicCommand> musicCommand;
    std::shared_ptr<QV::Modules::Sounds::ISoundCommand> soundCommand;
    std::shared_ptr<Input::IInputListener> inputListener;

    engine::Ref<CardView> lastCardView;
    bool resultLooksEndless_ = true;  // what the result labels show since the last game over
    bool endlessResultToSettle_ = false;
    engine::Connection backConnection_;
    engine::Connection languageConnection_;
};

}  // namespace MX::Scripts::UI
