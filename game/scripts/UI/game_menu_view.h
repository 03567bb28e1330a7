#pragma once
// The menu the game is played on: the title and a hint before a run, a run started by touching
// the character, the run clock advanced every frame of a run (run_clock.h), a gift taken as a
// head start, the exit pop-up on the back key and the game-over menu at the end of a run.

#include <memory>

#include "QV.Modules.UI/Views/qv_menu_view.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Game/game_interfaces.h"
#include "game/scripts/Gifts/gifts_interfaces.h"
#include "game/scripts/Input/input_interfaces.h"
#include "game/scripts/MusicMode/music_mode_interfaces.h"
#include "game/scripts/Themes/themes_interfaces.h"

namespace MX::Scripts::UI {

class GameMenuView final : public QV::Modules::UI::QVMenuView {
public:
    static constexpr const char* kFullTypeName = "MX.Scripts.UI.GameMenuView";

    // Designer-set.
    engine::Ref<engine::CanvasGroup> logoCanvas;
    engine::Ref<engine::Label> titleFirstWordText;
    engine::Ref<engine::Label> titleSecondWordText;
    engine::Ref<engine::Label> instructionsText;

    void Inject(engine::Injector& in) override;

protected:
    void InitializeMenu() override;
    void OnMenuShow() override;
    void OnMenuHide() override;
    void OnUpdate() override;

private:
    void OnTouchDown(bool touchedPlayer);
    void OnGiftTaken();
    void OnOtherMenuShown(const QV::Modules::UI::QVMenu& menu);
    void ListenToBack();
    void OnBack();
    void SetLogoAlpha(float alpha);
    void SetHintAlpha(float alpha);
    void FadeLogo(float alpha, float duration);
    void FadeHint(float alpha, float duration);

    std::shared_ptr<Game::IGameData> gameData;
    std::shared_ptr<Game::IGameCommand> gameCommand;
    std::shared_ptr<Game::IGameListener> gameListener;
    std::shared_ptr<Input::IInputListener> inputListener;
    std::shared_ptr<Gifts::IGiftsListener> giftsListener;
    std::shared_ptr<Gifts::IGiftsData> giftsData;
    std::shared_ptr<MusicMode::IMusicModeCommand> musicModeCommand;
    std::shared_ptr<MusicMode::IMusicModeData> musicModeData;
    std::shared_ptr<Data::GameSettingsData> gameSettings;
    std::shared_ptr<Themes::IThemesListener> themesListener;
    std::shared_ptr<Themes::IThemesData> themesData;

    // Whether the logo comes back with the game-over menu; a taken head start hides it until
    // the application restarts.
    bool showLogo_ = true;
    engine::Connection backConnection_;
};

}  // namespace MX::Scripts::UI
