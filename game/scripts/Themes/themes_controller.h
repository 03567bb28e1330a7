#pragma once
// Owns the theme's colours: the background follows the local clock (day from 06:00 to 17:59)
// or a fixed choice, the player's colour is drawn from the designer's list, the enemy's is set
// by its callers. A singleton behind IThemesData, IThemesCommand and IThemesListener.
//
// At initialisation, on the first run the mode becomes automatic and both flags are stored;
// later runs read the stored flags. The clock is read only when the background is
// recalculated (then and at each SwitchBackgroundColor), so a game left open across 06:00 or
// 18:00 keeps its background until the theme setting changes.

#include <memory>

#include "QV.Modules.Settings/Controller/i_settings_command.h"
#include "engine/di/injectable.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Data/themes_settings_data.h"
#include "game/scripts/Themes/local_clock.h"
#include "game/scripts/Themes/themes_interfaces.h"

namespace MX::Scripts::Themes {

class ThemesController final : public IThemesData, public IThemesCommand, public IThemesListener, public engine::Injectable {
public:
    using InjectConstructor =
        engine::ConstructorArgs<QV::Modules::Settings::ISettingsCommand, Data::GameSettingsData, Data::ThemesSettingsData>;
    // A missing game settings asset acts as its defaults; a missing themes asset leaves the
    // background white and the switches idle.
    ThemesController(std::shared_ptr<QV::Modules::Settings::ISettingsCommand> settingsCommand,
                     std::shared_ptr<Data::GameSettingsData> gameSettings,
                     std::shared_ptr<Data::ThemesSettingsData> themesSettingsData);

    // An ILocalClock bound in the container replaces the system clock.
    void Inject(engine::Injector& in) override {
        in.Optional(clock_);
        in.PostInject([this] { Init(); });
    }

    void SwitchEnemyColor(engine::Color color) override;
    void SwitchPlayerColor() override;
    void SwitchBackgroundColor(bool autoSwitch, bool isDay) override;

    const ThemeContainer& CurrentTheme() const override { return currentTheme_; }
    bool AutoSwitch() const override { return autoSwitch_; }
    bool IsDay() const override { return isDay_; }

    engine::Signal<engine::Color>& OnEnemyColorChange() override { return onEnemyColorChange_; }
    engine::Signal<engine::Color>& OnPlayerColorChange() override { return onPlayerColorChange_; }
    engine::Signal<engine::Color>& OnBackgroundColorChange() override { return onBackgroundColorChange_; }

private:
    void Init();
    void RecalculateBackground();
    void StoreMode();

    std::shared_ptr<QV::Modules::Settings::ISettingsCommand> settingsCommand_;
    std::shared_ptr<Data::GameSettingsData> gameSettings_;
    std::shared_ptr<Data::ThemesSettingsData> themesSettingsData_;
    std::shared_ptr<ILocalClock> clock_;
    ThemeContainer currentTheme_;
    bool autoSwitch_ = false;
    bool isDay_ = false;
    engine::Signal<engine::Color> onEnemyColorChange_;
    engine::Signal<engine::Color> onPlayerColorChange_;
    engine::Signal<engine::Color> onBackgroundColorChange_;
};

}  // namespace MX::Scripts::Themes
