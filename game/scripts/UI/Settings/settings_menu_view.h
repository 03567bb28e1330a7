#pragma once
// The settings menu: the theme switch (0 night, 1 day, 2 automatic), the music and sound
// switches, the platform-only objects (the game service's screens), a hidden control that
// visits the maker's page and, for developers, the ad network's test screen. As it
// initializes with the menus, it also applies the stored language, theme, sound and music at
// start-up (the first run turns sound and music on with the automatic theme).

#include <memory>
#include <string>
#include <vector>

#include "QV.Components.UI/Toggles/qv_toggle.h"
#include "QV.Modules.GameCenter/Controller/game_center_interfaces.h"
#include "QV.Modules.Music/Controller/music_interfaces.h"
#include "QV.Modules.Settings/Controller/i_settings_command.h"
#include "QV.Modules.Sounds/Controller/sound_interfaces.h"
#include "QV.Modules.UI/Views/qv_menu_view.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Input/input_interfaces.h"
#include "game/scripts/Themes/themes_interfaces.h"

namespace engine {
class SceneObject;
}

namespace MX::Scripts::UI {

class SettingsMenuView final : public QV::Modules::UI::QVMenuView {
public:
    static constexpr const char* kFullTypeName = "MX.Scripts.UI.SettingsMenuView";

    // Designer-set.
    engine::Ref<QV::Components::UI::QVToggle> themeToggle;
    engine::Ref<QV::Components::UI::QVToggle> musicToggle;
    engine::Ref<QV::Components::UI::QVToggle> soundsToggle;
    std::vector<engine::Ref<engine::SceneObject>> iOSObjects;
    std::vector<engine::Ref<engine::SceneObject>> androidObjects;
    std::string MakerPageURL = "https://zarvo.games";

    // Bound to the controls.
    void SwitchTheme(int index);
    void SwitchMusicState(bool isOn);
    void SwitchSoundsState(bool isOn);
    // Awards the maker's achievement (once) and opens the maker's page.
    void Morlith();
    void ShowAchievements();
    // Opens the ad network's integration test screen (a developer aid).
    void TestAds();

    void Inject(engine::Injector& in) override;

protected:
    void InitializeMenu() override;
    void OnMenuShow() override;
    void OnMenuHide() override;

private:
    void PlayThemePlaylist();

    std::shared_ptr<Themes::IThemesData> themesData;
    std::shared_ptr<Themes::IThemesCommand> themesCommand;
    std::shared_ptr<Data::GameSettingsData> gameSettings;
    std::shared_ptr<QV::Modules::Settings::ISettingsCommand> settingsCommand;
    std::shared_ptr<QV::Modules::Sounds::ISoundCommand> soundCommand;
    std::shared_ptr<QV::Modules::Music::IQVMusicCommand> musicCommand;
    std::shared_ptr<QV::Modules::GameCenter::IGameCenterData> gameCenterData;
    std::shared_ptr<QV::Modules::GameCenter::IGameCenterCommand> gameCenterCommand;
    std::shared_ptr<Input::IInputListener> inputListener;
    engine::Connection backConnection_;
};

}  // namespace MX::Scripts::UI
