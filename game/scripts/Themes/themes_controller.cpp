/*
 * Keeps the current colours and the day mode, and signals changes made through the switches. Init
 * settles the mode at start and SwitchBackgroundColor changes it later; both go through
 * RecalculateBackground, so day flag and background are derived in one place. StoreMode runs after
 * that step because the step may change the flag being stored.
 */
#include "game/scripts/Themes/themes_controller.h"

#include <algorithm>

#include "QV.Core/Utils/qv_extensions_random.h"

namespace MX::Scripts::Themes {
namespace {

constexpr int kDayStartHour = 6;
constexpr int kNightStartHour = 18;

}  // namespace

ThemesController::ThemesController(std::shared_ptr<QV::Modules::Settings::ISettingsCommand> settingsCommand,
                                   std::shared_ptr<Data::GameSettingsData> gameSettings,
                                   std::shared_ptr<Data::ThemesSettingsData> themesSettingsData)
    : settingsCommand_(std::move(settingsCommand)),
      gameSettings_(gameSettings ? std::move(gameSettings) : std::make_shared<Data::GameSettingsData>()),
      themesSettingsData_(std::move(themesSettingsData)) {}

// Raises no signal, so the starting background has to be read from CurrentTheme. The clock must be
// set before RecalculateBackground, which uses it unchecked in automatic mode.
void ThemesController::Init() {
    if (!clock_) clock_ = std::make_shared<SystemLocalClock>();
    if (settingsCommand_->GetBool(gameSettings_->IsFirstRunSetting)) {
        autoSwitch_ = true;
        RecalculateBackground();
        StoreMode();
    } else {
        autoSwitch_ = settingsCommand_->GetBool(gameSettings_->AutoSwitchSetting);
        isDay_ = settingsCommand_->GetBool(gameSettings_->IsDaySetting);
        RecalculateBackground();
    }
}

void ThemesController::RecalculateBackground() {
    if (autoSwitch_) {
        const int hour = clock_->LocalHour();
        // The end hour is excluded: 6 and 17 count as day, 5 and 18 as night.
        isDay_ = hour >= kDayStartHour && hour < kNightStartHour;
    }
    if (themesSettingsData_) {
        currentTheme_.BackgroundColor = isDay_ ? themesSettingsData_->DayColor : themesSettingsData_->NightColor;
    }
}

void ThemesController::StoreMode() {
    settingsCommand_->SetBool(gameSettings_->AutoSwitchSetting, autoSwitch_);
    settingsCommand_->SetBool(gameSettings_->IsDaySetting, isDay_);
}

void ThemesController::SwitchEnemyColor(engine::Color color) {
    // Stored before the signal, so a listener that reads CurrentTheme already sees the new colour.
    currentTheme_.EnemyColor = color;
    onEnemyColorChange_.Emit(color);
}

void ThemesController::SwitchPlayerColor() {
    std::vector<engine::Color> allowed;
    if (themesSettingsData_) {
        std::copy_if(themesSettingsData_->PlayerColors.begin(), themesSettingsData_->PlayerColors.end(),
                     std::back_inserter(allowed), [this](const engine::Color& c) { return c != currentTheme_.EnemyColor; });
    }
    const engine::Color pick = QV::Core::QVExtensions::PickRandom(allowed);  // none left: (0, 0, 0, 0)
    currentTheme_.PlayerColor = pick;
    onPlayerColorChange_.Emit(pick);
}

void ThemesController::SwitchBackgroundColor(bool autoSwitch, bool isDay) {
    if (!themesSettingsData_) return;
    autoSwitch_ = autoSwitch;
    // Holds only in fixed mode; with autoSwitch true the next call overwrites it from the clock.
    isDay_ = isDay;
    RecalculateBackground();
    StoreMode();
    onBackgroundColorChange_.Emit(currentTheme_.BackgroundColor);
}

}  // namespace MX::Scripts::Themes
