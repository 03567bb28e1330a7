/*
 * Pushes the stored choices out to the themes, the mixer and the music player at start-up, and
 * sets the toggles to match them. After that each Switch handler applies one change and reports it
 * to analytics; the sound and music handlers also store theirs. The back key is held only between
 * OnMenuShow and OnMenuHide.
 */
#include "game/scripts/UI/Settings/settings_menu_view.h"

#include "engine/analytics/analytics.h"
#include "engine/core/application.h"
#include "engine/localization/localization.h"
#include "engine/native/native_services.h"
#include "engine/native/share_intent.h"
#include "engine/scene/scene_object.h"
#include "game/scripts/UI/Settings/mixer_state.h"

namespace MX::Scripts::UI {

namespace {

// These are the toggle's own positions: SetIndex receives them and SwitchTheme gets them back as
// plain numbers, so the order of the options in the scene must match.
constexpr int kNight = 0;
constexpr int kDay = 1;
constexpr int kAutomatic = 2;

void SetActive(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool active) {
    for (const auto& object : objects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace

void SettingsMenuView::Inject(engine::Injector& in) {
    in.Member(themesData);
    in.Member(themesCommand);
    in.Member(gameSettings);
    in.Member(settingsCommand);
    in.Member(soundCommand);
    in.Member(musicCommand);
    in.Member(gameCenterData);
    in.Member(gameCenterCommand);
    in.Member(inputListener);
    QVMenuView::Inject(in);
}

void SettingsMenuView::InitializeMenu() {
    engine::Localization::Instance().RestoreRememberedLanguage();
    // The first-run flag is only read here. Both switches are written before they are read back
    // below, so a first run goes through the same toggle and mixer steps as any other, with true
    // for both.
    if (settingsCommand->GetBool(gameSettings->IsFirstRunSetting)) {
        settingsCommand->SetBool(gameSettings->SoundStateSetting, true);
        settingsCommand->SetBool(gameSettings->MusicStateSetting, true);
        themesCommand->SwitchBackgroundColor(true, false);
    } else {
        themesCommand->SwitchBackgroundColor(themesData->AutoSwitch(), themesData->IsDay());
    }
    // Automatic wins over day and night: with AutoSwitch true the index is 2 whatever IsDay says;
    // with it false, day gives 1 and night 0.
    if (themeToggle) themeToggle->SetIndex(themesData->AutoSwitch() ? kAutomatic : themesData->IsDay() ? kDay : kNight);
    const bool musicOn = settingsCommand->GetBool(gameSettings->MusicStateSetting);
    const bool soundOn = settingsCommand->GetBool(gameSettings->SoundStateSetting);
    if (musicToggle) musicToggle->SetIsOn(musicOn);
    if (soundsToggle) soundsToggle->SetIsOn(soundOn);
    ApplySoundState(soundOn, *gameSettings, *soundCommand);
    ApplyMusicState(musicOn, *gameSettings, *musicCommand);
    // Follows the theme switch above, because the playlist is chosen by IsDay.
    PlayThemePlaylist();
    const auto platform = engine::Application::Platform();
    // On any other platform, such as the desktop, neither list is touched and the objects keep the
    // state the scene gave them.
    if (platform == engine::RuntimePlatform::Android) {
        SetActive(androidObjects, true);
        SetActive(iOSObjects, false);
    } else if (platform == engine::RuntimePlatform::IPhonePlayer) {
        SetActive(iOSObjects, true);
        SetActive(androidObjects, false);
    }
}

void SettingsMenuView::OnMenuShow() {
    backConnection_ = inputListener->OnBack().Connect([this] { UICommand->CloseMenu(gameSettings->SettingsMenu, false); });
}

// Without this, the back key would go on asking to close the settings while another menu is up.
void SettingsMenuView::OnMenuHide() { backConnection_.Disconnect(); }

void SettingsMenuView::SwitchTheme(int index) {
    if (!themesCommand) return;
    if (index == kAutomatic) {
        // Automatic hands over the present day state along with the flag; a fixed choice derives
        // it from the index, so 1 gives true and 0 gives false.
        themesCommand->SwitchBackgroundColor(true, themesData->IsDay());
    } else {
        themesCommand->SwitchBackgroundColor(false, index == kDay);
    }
    // The switch may have crossed between day and night, so the playlist is chosen again.
    PlayThemePlaylist();
    engine::Analytics::CustomEvent("Settings", {{"Theme Switched", std::to_string(index)}});
}

void SettingsMenuView::SwitchSoundsState(bool isOn) {
    if (!settingsCommand) return;
    ApplySoundState(isOn, *gameSettings, *soundCommand);
    settingsCommand->SetBool(gameSettings->SoundStateSetting, isOn);
    engine::Analytics::CustomEvent("Settings", {{"Sound Switched", isOn ? "True" : "False"}});
}

void SettingsMenuView::SwitchMusicState(bool isOn) {
    if (!settingsCommand) return;
    ApplyMusicState(isOn, *gameSettings, *musicCommand);
    settingsCommand->SetBool(gameSettings->MusicStateSetting, isOn);
    engine::Analytics::CustomEvent("Settings", {{"Music Switched", isOn ? "True" : "False"}});
}

void SettingsMenuView::Morlith() {
    if (!gameCenterCommand) return;
    // Once the achievement is complete, a further tap only opens the page.
    if (!gameCenterData->AchievementCompleted(gameSettings->MorlithAchievement)) {
        gameCenterCommand->SubmitAchievement(gameSettings->MorlithAchievement, 100.0f);
    }
    engine::native::NativeServices::Current().Share().OpenLink(MakerPageURL);
}

void SettingsMenuView::ShowAchievements() {
    if (gameCenterCommand) gameCenterCommand->ShowAchievements();
}

void SettingsMenuView::TestAds() { engine::native::NativeServices::Current().AdNetwork().ShowTestScreen(); }

void SettingsMenuView::PlayThemePlaylist() {
    musicCommand->Play(themesData->IsDay() ? gameSettings->DayPlaylist : gameSettings->NightPlaylist);
}

}  // namespace MX::Scripts::UI
