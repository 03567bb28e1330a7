/*
 * Checks what the start-up script does once its dependencies are bound: it connects the ad and
 * game services, counts the run, and from then on shows or hides the banner as menus come and go.
 * The real settings module is bound next to a fake interface and fake services. Menu changes go in
 * through the fake interface, and the calls they cause are compared as one ordered list. All
 * bindings must exist before the script is created and bound, because that step injects it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "QV.Modules.Ads/Controller/ads_interfaces.h"
#include "QV.Modules.GameCenter/Controller/game_center_interfaces.h"
#include "QV.Modules.Settings/Controller/i_settings_command.h"
#include "QV.Modules.Settings/Module/qv_settings_module_bindings_setup.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Root/game_configuration.h"
#include "game/scripts/Root/initialization.h"
#include "engine/di/container.h"
#include "engine/resources/resources.h"
#include "tests/QV.Modules.Settings/settings_test_support.h"
#include "tests/game/scripts/run_fakes.h"

namespace MX::Scripts::Root {
namespace {

using QV::Modules::UI::QVMenu;
using Calls = std::vector<std::string>;

// The ad and game services, noting the calls the script makes.
struct FakeServices final : QV::Modules::Ads::IAdsCommand, QV::Modules::GameCenter::IGameCenterCommand {
    // One list serves both services, so the order between an ad call and a game service call can
    // be checked too.
    Calls calls;
    void Connect(const std::string& id, std::int32_t flags) override {
        calls.push_back("Ads.Connect " + id + " " + std::to_string(flags));
    }
    void SwitchModule(std::shared_ptr<QV::Modules::Ads::IAdsModel>) override {}
    void ShowBanner(bool isTop) override { calls.push_back(isTop ? "ShowBanner top" : "ShowBanner bottom"); }
    void HideBanner() override { calls.push_back("HideBanner"); }
    void DestroyBanner() override {}
    void ShowInterstitial() override {}
    void ShowVideo() override {}
    void ShowRewarded() override {}

    void Connect() override { calls.push_back("GameCenter.Connect"); }
    void ShowLeaderboards() override {}
    void ShowAchievements() override {}
    void SubmitScore(const QV::Modules::GameCenter::QVLeaderboard&, std::int64_t) override {}
    void SubmitAchievement(const QV::Modules::GameCenter::QVAchievement&, float) override {}
    void LoadFriends() override {}
    void LoadLeaderboardScores(const QV::Modules::GameCenter::QVLeaderboard&, QV::Modules::GameCenter::QVGCTimeScope,
                               QV::Modules::GameCenter::QVGCUserScope) override {}
    void ResetAchievements() override {}
};

struct InitializationTest : QV::Modules::Settings::testing::SettingsFixture {
    engine::Container container;
    std::shared_ptr<testing::FakeUI> ui = std::make_shared<testing::FakeUI>();
    std::shared_ptr<FakeServices> services = std::make_shared<FakeServices>();
    std::shared_ptr<Data::GameSettingsData> gameSettings = std::make_shared<Data::GameSettingsData>();

    void SetUp() override {
        SettingsFixture::SetUp();
        gameSettings->IsFirstRunSetting = QV::Modules::Settings::QVSetting({"Game", "IsFirstRun"});
        gameSettings->GameMenu = QVMenu("Game");
        gameSettings->GameOverMenu = QVMenu("GameOver");
        gameSettings->ReviveMenu = QVMenu("Revive");
        QV::Modules::Settings::QVSettingsModuleBindingsSetup().SetupBindings(container);
        container.Bind<QV::Modules::UI::IUIListener, QV::Modules::UI::IUIData>().FromInstance(ui);
        container.Bind<QV::Modules::Ads::IAdsCommand, QV::Modules::GameCenter::IGameCenterCommand>().FromInstance(services);
        container.Bind<Data::GameSettingsData>().FromInstance(gameSettings);
    }

    // As the context root starts it: bound as an instance (which injects it), then initialized.
    std::shared_ptr<Initialization> Initialize() {
        auto script = std::make_shared<Initialization>();
        container.Bind<QV::Core::IQVInitializationSetup>().FromInstance(script);
        script->Initialize(false);
        return script;
    }
};

TEST_F(InitializationTest, ConnectsTheServicesWithThePublisherKeyAndShowsTheBannerOnlyOnGameOver) {
    auto script = Initialize();
    // Read from the same resource as the script uses, so the test follows the configured key and
    // does not repeat it.
    const std::string key = engine::Resources::Load<GameConfiguration>(GameConfiguration::kResourceName)->AdsPublisherKey;
    EXPECT_TRUE(IsPublisherKey(key));
    EXPECT_EQ(services->calls, (Calls{"Ads.Connect " + key + " 0", "GameCenter.Connect"}));
    EXPECT_EQ(Store().GetInt("DEFAULT/RUNS"), 1);
    EXPECT_TRUE(container.Resolve<QV::Modules::Settings::ISettingsCommand>()->GetBool(gameSettings->IsFirstRunSetting));

    // Drops the start-up calls, leaving only what the menus cause.
    services->calls.clear();
    ui->Show(QVMenu("GameOver"));
    ui->Show(QVMenu("Game"));
    ui->ShowAdditiveMenu(QVMenu("Revive"), false);
    ui->Show(QVMenu("GameOver"));
    ui->Show(QVMenu("Settings"));
    // One entry for each menu step: game over shows the banner, the game menu hides it, the revive
    // menu hides it again although it is already gone, the next game over shows it and the
    // settings hide it. Repeated hides are passed on, not filtered out.
    EXPECT_EQ(services->calls,
              (Calls{"ShowBanner bottom", "HideBanner", "HideBanner", "ShowBanner bottom", "HideBanner"}));
}

TEST_F(InitializationTest, TheBannerComesBackWhenAMenuOverTheGameOverMenuCloses) {
    auto script = Initialize();
    ui->Show(QVMenu("GameOver"));
    services->calls.clear();
    for (const char* over : {"Settings", "PopUp"}) {
        ui->ShowAdditiveMenu(QVMenu(over), false);
        // The menu is taken off the fake before the closed event goes out, so the script finds the
        // game-over menu uncovered when it is told.
        ui->CloseMenu(QVMenu(over), false);
        ui->OnMenuClosed().Emit(QVMenu(over));
    }
    // Adds no entry to the list, because a second show for a banner already up would be wrong.
    ui->OnMenuClosed().Emit(QVMenu("Game"));  // the game-over menu's own arrival: the banner is up already
    ui->ShowAdditiveMenu(QVMenu("Settings"), false);
    ui->ShowAdditiveMenu(QVMenu("PopUp"), false);
    ui->CloseMenu(QVMenu("PopUp"), false);
    ui->OnMenuClosed().Emit(QVMenu("PopUp"));  // the settings are still over it
    ui->Show(QVMenu("Game"));
    // The game-over menu is the one that closed and the game menu is showing, so this event must
    // not bring the banner back.
    ui->OnMenuClosed().Emit(QVMenu("GameOver"));
    // The two rounds of the loop give the first four entries, a hide and a show each. The last
    // three hides come from opening the settings, opening the pop-up and showing the game menu;
    // the three other closed events add nothing.
    EXPECT_EQ(services->calls, (Calls{"HideBanner", "ShowBanner bottom", "HideBanner", "ShowBanner bottom",
                                      "HideBanner", "HideBanner", "HideBanner"}));
}

TEST_F(InitializationTest, AMissingOrMalformedPublisherKeyIsWarnedAboutWithoutShowingIt) {
    // The malformed entries differ in how they fail, for instance by capital letters or by being
    // 31 characters long, one short.
    for (const char* key : {"", "4226A26BD9D234112EAD1D8D25DBA5C3", "42d9202b03582cdd7a837976b395da4", "secret-key-1234"}) {
        SCOPED_TRACE(key);
        auto configuration = std::make_shared<GameConfiguration>();
        configuration->AdsPublisherKey = key;
        // Registered under the name the script loads, and before the script is created, so that
        // each pass meets its own key.
        engine::Resources::Register(GameConfiguration::kResourceName, configuration);
        // Cleared on each pass, otherwise a warning from an earlier key would satisfy the check
        // for this one.
        log->Clear();
        services->calls.clear();
        auto script = std::make_shared<Initialization>();
        // Injected directly and not bound as in Initialize, so the loop can make a new script on
        // each pass without adding another binding.
        container.Inject(*script);
        script->Initialize(false);
        // The two spaces enclose an empty id: a malformed key is not handed to the ad service, yet
        // the connection is still made.
        EXPECT_EQ(services->calls.front(), "Ads.Connect  0");
        EXPECT_TRUE(log->Contains("no ad publisher key", engine::LogLevel::Warning));
        // An empty key has to be left out, since any text contains the empty string and the check
        // would fail for no reason.
        if (*key) {
            EXPECT_FALSE(log->Contains(key));
        }
    }
}

}  // namespace
}  // namespace MX::Scripts::Root
