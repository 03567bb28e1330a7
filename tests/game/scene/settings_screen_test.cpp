/*
 * Opens the settings menu over the Main scene, works its controls by taps, and checks the results
 * in the theme data, the game centre data, the recorded share calls and the service screens. A
 * test calls ShowSettings first, and again after each reload of the scene, since the controls are
 * looked up below the settings menu. Control finds an object by name and TapControl taps it, while
 * Tap goes by the visible word. Frames are stepped after a tap before its effect is checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "QV.Modules.GameCenter/Controller/game_center_interfaces.h"
#include "QV.Modules.UI/Controller/ui_interfaces.h"
#include "engine/native/desktop/house_ad_test_screen.h"
#include "engine/native/desktop/service_screens.h"
#include "engine/native/native_services.h"
#include "engine/native/recording/recording_share_intent.h"
#include "engine/scene/scene_object.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Themes/themes_interfaces.h"
#include "game/scripts/UI/Settings/settings_menu_view.h"
#include "tests/game/scene/main_scene_screens.h"

namespace MX::Scene {
namespace {

// The world and the helpers for tapping, stepping and reloading come with MainSceneScreens; this
// fixture adds what concerns the settings menu.
class SettingsScreen : public MainSceneScreens {
protected:
    // Over the menu below, as the game-over menu opens it.
    void ShowSettings() {
        Resolve<QV::Modules::UI::IUICommand>()->ShowAdditiveMenu(Resolve<Scripts::Data::GameSettingsData>()->SettingsMenu,
                                                                 false);
        // Gives the menu sixty frames to come up before a test looks at its controls or taps them.
        Step(60);
    }
    Scripts::UI::SettingsMenuView& Settings() { return *world->FindObjectOfType<Scripts::UI::SettingsMenuView>(true); }
    // The first object of that name under `root` (the settings menu by default), or none.
    engine::SceneObject* Control(const std::string& name, engine::Transform* root = nullptr) {
        if (!root) root = &Settings().GetTransform();
        // Depth first: a child is compared, then its whole subtree, before the next sibling. The
        // root's own name is not compared. Inactive objects are found as well, which the tests of
        // the hidden game service row rely on.
        for (engine::Transform* child : root->Children()) {
            if (child->Owner().Name() == name) return &child->Owner();
            if (engine::SceneObject* found = Control(name, child)) return found;
        }
        return nullptr;
    }
    void TapControl(const std::string& name) {
        engine::SceneObject* control = Control(name);
        // A missing control fails with its name and leaves TapControl only, so the calling test
        // still runs on. A control that is found must have a RectTransform.
        ASSERT_NE(control, nullptr) << name;
        TapOn(*control->GetComponent<engine::RectTransform>());
    }
    std::string OpenServiceScreen() {
        // An empty string means that no list screen is open, which is how the tests see that the
        // back key closed it.
        auto* screen = world->FindObjectOfType<engine::native::ServicesListScreen>();
        return screen ? screen->GetSceneObject().Name() : "";
    }
};

// A tap on a word of the theme switch selects it, whichever is selected before.
TEST_F(SettingsScreen, ATapOnEachThemeElementSwitchesTheTheme) {
    ShowSettings();
    auto themes = Resolve<Scripts::Themes::IThemesData>();
    const struct {
        const char* word;
        int index;
        bool autoSwitch;
        // "Day" comes twice, the second time straight after "Auto", so leaving the automatic mode
        // is covered too. The isDay of the "Auto" row is a filler that is not compared.
        bool isDay;
    } taps[] = {{"Day", 1, false, true}, {"Night", 0, false, false}, {"Auto", 2, true, false}, {"Day", 1, false, true}};
    for (const auto& tap : taps) {
        SCOPED_TRACE(tap.word);
        Tap(tap.word);
        Step(30);  // past the switch's lock
        EXPECT_EQ(Settings().themeToggle->Index(), tap.index);
        EXPECT_EQ(themes->AutoSwitch(), tap.autoSwitch);
        if (!tap.autoSwitch) {
            EXPECT_EQ(themes->IsDay(), tap.isDay);  // automatic follows the clock
        }
    }
}

// The title hides the control that visits the maker's page; its achievement is earned once.
TEST_F(SettingsScreen, TheTitleAwardsTheMakersAchievementAndOpensTheMakersPage) {
    // The recorder is installed before the title is tapped, so the link lands in Calls(), where
    // exactly one entry is expected.
    auto share = std::make_shared<engine::native::RecordingShareIntent>();
    engine::native::NativeServices::Current().SetShare(share);
    auto keys = Resolve<Scripts::Data::GameSettingsData>();
    auto gameCenter = Resolve<QV::Modules::GameCenter::IGameCenterData>();
    ShowSettings();
    // Not completed before the tap, so the completion seen afterwards comes from the tap.
    ASSERT_FALSE(gameCenter->AchievementCompleted(keys->MorlithAchievement));
    TapControl("Maker Page");
    Step(2);
    EXPECT_TRUE(gameCenter->AchievementCompleted(keys->MorlithAchievement));
    EXPECT_EQ(share->Calls(), std::vector<std::string>{"OpenLink(" + Settings().MakerPageURL + ")"});
}

TEST_F(SettingsScreen, TheGameServiceButtonsOpenTheLeaderboardsAndTheAchievements) {
    auto ui = Resolve<QV::Modules::UI::IUIData>();
    ShowSettings();
    ASSERT_NE(Control("Android Game Services"), nullptr);
    EXPECT_TRUE(Control("Android Game Services")->ActiveInHierarchy()) << "the desktop's service answers as the first phone's";
    EXPECT_FALSE(Control("iOS Game Services")->ActiveInHierarchy());
    EXPECT_EQ(Control("Test Ads"), nullptr) << "a developers' aid, only in a debug run";
    for (const auto& [button, screen] : {std::pair{"Leaderboards", "[LEADERBOARDS]"}, std::pair{"Achievements", "[ACHIEVEMENTS]"}}) {
        // Searching from the Android row keeps a button of the same name elsewhere in the menu
        // from being tapped instead.
        TapOn(*Control(button, &Control("Android Game Services")->GetTransform())->GetComponent<engine::RectTransform>());
        Step(2);
        EXPECT_EQ(OpenServiceScreen(), screen);
        Back();
        Step(30);
        EXPECT_EQ(OpenServiceScreen(), "");
        // The two are the settings menu and the one it was opened over; the service list is not
        // counted among them.
        EXPECT_EQ(ui->ShownMenusCount(), 2) << "the back key closes the list only";
    }
}

// Each phone shows its own row of the game service's buttons.
TEST_F(SettingsScreen, EachPhoneShowsItsOwnGameServicesRow) {
    for (const auto platform : {engine::RuntimePlatform::Android, engine::RuntimePlatform::IPhonePlayer}) {
        // The scene is loaded anew for each platform, so the menu must be opened again and nothing
        // found in the previous round may be reused.
        Load(platform);
        ShowSettings();
        const bool android = platform == engine::RuntimePlatform::Android;
        SCOPED_TRACE(android ? "android" : "ios");
        // ActiveSelf reads the row's own switch, whatever the state of its parents.
        EXPECT_EQ(Control("Android Game Services")->ActiveSelf(), android);
        EXPECT_EQ(Control("iOS Game Services")->ActiveSelf(), !android);
    }
}

// The same screen with the first scene option turned on. That brings in "Test Ads", which the
// plain fixture expects to be absent.
class DebugSettingsScreen : public SettingsScreen {
protected:
    SceneOptions Options() const override { return {true}; }
};

TEST_F(DebugSettingsScreen, TestAdsOpensTheAdNetworksTestScreen) {
    ShowSettings();
    TapControl("Test Ads");
    Step(2);
    EXPECT_NE(world->FindObjectOfType<engine::native::HouseAdTestScreen>(), nullptr);
}

}  // namespace
}  // namespace MX::Scene
