/*
 * Checks how the day or night theme is chosen from the clock, the stored settings and the themes
 * asset, and how player colours are picked against the enemy's. The fixture builds a container
 * over a settings store, and Start sets the hour and the first-run flag before it resolves the
 * controller, because the choice is already made when Start returns. Tests then act through the
 * command interface and read the result from the data interface, the store and the colour signals.
 * A last test checks the inverted background colour on a plain ThemeContainer without any
 * container.
 */
#include <gtest/gtest.h>

#include <set>

#include "QV.Modules.Settings/Controller/settings_controller.h"
#include "engine/core/random.h"
#include "engine/di/container.h"
#include "game/scripts/Themes/themes_controller.h"
#include "tests/QV.Modules.Settings/settings_test_support.h"

namespace MX::Scripts::Themes {
namespace {

using engine::Color;
using QV::Modules::Settings::ISettingsCommand;
using QV::Modules::Settings::QVSetting;

const Color kDay(0.94f, 0.94f, 0.94f);
const Color kNight(0.08f, 0.08f, 0.10f);

struct FixedClock final : ILocalClock {
    // The container holds this same object, so writing the hour here changes what the controller
    // reads.
    int hour = 12;
    int LocalHour() const override { return hour; }
};

struct ThemesControllerTest : QV::Modules::Settings::testing::SettingsFixture {
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>();
    std::shared_ptr<Data::GameSettingsData> keys = std::make_shared<Data::GameSettingsData>();
    std::shared_ptr<Data::ThemesSettingsData> themes = std::make_shared<Data::ThemesSettingsData>();
    std::unique_ptr<engine::Container> container;
    std::shared_ptr<ISettingsCommand> settings;

    void SetUp() override {
        SettingsFixture::SetUp();
        keys->IsFirstRunSetting = QVSetting({"DEFAULT", "IS_FIRST_RUN"});
        keys->AutoSwitchSetting = QVSetting({"DEFAULT", "AUTO_SWITCH"});
        keys->IsDaySetting = QVSetting({"DEFAULT", "IS_DAY"});
        themes->DayColor = kDay;
        themes->NightColor = kNight;
        NewContainer();
    }
    // A fresh start of the game over the same preference store.
    void NewContainer() {
        // A new container drops the old single instances, so the next Start builds a new
        // controller instead of handing back the earlier one.
        container = std::make_unique<engine::Container>();
        container->Bind<ISettingsCommand>().To<QV::Modules::Settings::SettingsController>().AsSingle();
        container->Bind<Data::GameSettingsData>().FromInstance(keys);
        container->Bind<ILocalClock>().FromInstance(std::shared_ptr<ILocalClock>(clock));
        // Resolved again for each container, so the tests write through the same settings object
        // that the new controller is given.
        settings = container->Resolve<ISettingsCommand>();
    }
    // The controller as the game makes it, at the given hour, on a first run or a later one.
    std::shared_ptr<IThemesData> Start(int hour, bool firstRun, std::shared_ptr<Data::ThemesSettingsData> asset) {
        clock->hour = hour;
        // Must be stored before the Resolve below, since that call builds the controller, which
        // acts on the flag at once.
        settings->SetBool(keys->IsFirstRunSetting, firstRun);
        container->Bind<Data::ThemesSettingsData>().FromInstance(asset);
        // The three interfaces lead to one single instance, so a switch made through Command()
        // shows in the data and reaches the listeners. This binding is made only here, so
        // Command() and Listener() need a Start first.
        container->Bind<IThemesData, IThemesCommand, IThemesListener>().To<ThemesController>().AsSingle();
        return container->Resolve<IThemesData>();
    }
    std::shared_ptr<IThemesData> Start(int hour, bool firstRun) { return Start(hour, firstRun, themes); }
    std::shared_ptr<IThemesCommand> Command() { return container->Resolve<IThemesCommand>(); }
    std::shared_ptr<IThemesListener> Listener() { return container->Resolve<IThemesListener>(); }
};

TEST_F(ThemesControllerTest, AFirstRunFollowsTheClockAndStoresTheAutomaticMode) {
    // Day runs from 6 up to and including 17. The pairs 5 and 6, and 17 and 18, sit on both sides
    // of each change.
    const std::pair<int, bool> hours[] = {{0, false}, {5, false}, {6, true}, {12, true}, {17, true}, {18, false}, {23, false}};
    for (const auto& [hour, day] : hours) {
        NewContainer();
        settings->SetBool(keys->AutoSwitchSetting, false);
        // The opposite of the expected value is stored first, so the check at the end of the loop
        // can pass only if the controller wrote the flag itself. The automatic mode is set to
        // false above for the same reason.
        settings->SetBool(keys->IsDaySetting, !day);
        const auto data = Start(hour, true);
        EXPECT_EQ(data->IsDay(), day) << hour << ":00";
        EXPECT_TRUE(data->AutoSwitch());
        EXPECT_EQ(data->CurrentTheme().BackgroundColor, day ? kDay : kNight) << hour << ":00";
        EXPECT_TRUE(settings->GetBool(keys->AutoSwitchSetting));
        EXPECT_EQ(settings->GetBool(keys->IsDaySetting), day) << hour << ":00";
    }
}

TEST_F(ThemesControllerTest, LaterRunsTakeTheStoredModeAndStoreNothing) {
    settings->SetBool(keys->AutoSwitchSetting, false);
    settings->SetBool(keys->IsDaySetting, true);
    // At 2:00 the clock would say night, so day can only come from the stored flag.
    const auto fixedDay = Start(2, false);
    EXPECT_FALSE(fixedDay->AutoSwitch());
    EXPECT_TRUE(fixedDay->IsDay()) << "a fixed choice ignores the clock";
    EXPECT_EQ(fixedDay->CurrentTheme().BackgroundColor, kDay);
}

TEST_F(ThemesControllerTest, AStoredAutomaticModeRereadsTheClockWithoutStoringTheFlag) {
    settings->SetBool(keys->AutoSwitchSetting, true);
    settings->SetBool(keys->IsDaySetting, false);
    const auto data = Start(12, false);
    EXPECT_TRUE(data->IsDay());
    EXPECT_EQ(data->CurrentTheme().BackgroundColor, kDay);
    // The theme is day at noon while the stored flag is still the false written above: on a later
    // run the clock decides the look but not the store.
    EXPECT_FALSE(settings->GetBool(keys->IsDaySetting));
}

TEST_F(ThemesControllerTest, SwitchingTheBackgroundStoresTheModeAndAnnouncesTheColour) {
    const auto data = Start(12, false);
    auto command = Command();
    std::vector<Color> announced;
    // Connected after Start, so the list can hold only the two switches below.
    auto connection = Listener()->OnBackgroundColorChange().Connect([&](Color c) { announced.push_back(c); });

    // The first argument is the automatic mode and the second the day flag. At noon (true, false)
    // gives day, and day is also what gets stored, not the flag passed in.
    command->SwitchBackgroundColor(true, false);
    EXPECT_TRUE(data->IsDay()) << "the clock overrides the flag in automatic mode";
    EXPECT_TRUE(settings->GetBool(keys->AutoSwitchSetting));
    EXPECT_TRUE(settings->GetBool(keys->IsDaySetting));
    // With the automatic mode off the flag counts, so the theme turns to night although the clock
    // still says 12.
    command->SwitchBackgroundColor(false, false);
    EXPECT_FALSE(settings->GetBool(keys->AutoSwitchSetting));
    EXPECT_FALSE(settings->GetBool(keys->IsDaySetting));
    EXPECT_EQ(announced, (std::vector<Color>{kDay, kNight}));
}

TEST_F(ThemesControllerTest, WithoutAThemesAssetTheBackgroundStaysWhiteAndSwitchesDoNothing) {
    // A first run at 23:00 would normally give the night colour, so white shows that no theme was
    // applied.
    const auto data = Start(23, true, nullptr);
    EXPECT_EQ(data->CurrentTheme().BackgroundColor, Color::White());
    int announced = 0;
    auto connection = Listener()->OnBackgroundColorChange().Connect([&](Color) { ++announced; });
    Command()->SwitchBackgroundColor(false, true);
    EXPECT_EQ(announced, 0);
    Command()->SwitchPlayerColor();
    // With no asset there is no list to pick from, and the player colour stays fully transparent.
    EXPECT_EQ(data->CurrentTheme().PlayerColor, Color::Clear());
}

TEST_F(ThemesControllerTest, ThePlayerNeverTakesTheEnemysColour) {
    const Color yellow(1, 0.84f, 0.1f), pink(1, 0.41f, 0.71f), blue(0.2f, 0.5f, 1);
    themes->PlayerColors = {yellow, pink, blue};
    const auto data = Start(12, false);
    auto command = Command();
    std::vector<Color> announced;
    auto connection = Listener()->OnPlayerColorChange().Connect([&](Color c) { announced.push_back(c); });

    // A fixed seed makes the sequence of random numbers the same in each run, so the count of
    // colours seen below does not vary.
    engine::Random::InitState(4);
    // The enemy colour has to be set before the picks, since they leave out whatever colour the
    // enemy has at that moment.
    command->SwitchEnemyColor(pink);
    EXPECT_EQ(data->CurrentTheme().EnemyColor, pink);
    std::set<std::tuple<float, float, float>> seen;
    for (int i = 0; i < 100; ++i) {
        command->SwitchPlayerColor();
        const Color pick = data->CurrentTheme().PlayerColor;
        ASSERT_NE(pick, pink);
        // The tuple gives the set an order to sort by. Alpha is left out, as the three colours
        // differ in their other channels.
        seen.insert({pick.r, pick.g, pick.b});
    }
    // Three colours less the enemy's pink leave two, and both must turn up.
    EXPECT_EQ(seen.size(), 2u);
    // With two colours, 100 picks must often repeat the one before, yet each switch is announced.
    EXPECT_EQ(announced.size(), 100u);
    EXPECT_EQ(announced.back(), data->CurrentTheme().PlayerColor);

    // The asset is shared with the running controller, so the new list counts from the next switch
    // without a new Start.
    themes->PlayerColors = {pink};
    command->SwitchPlayerColor();
    EXPECT_EQ(data->CurrentTheme().PlayerColor, Color(0, 0, 0, 0)) << "nothing left: clear black";
    // Half-transparent pink differs from the listed pink only in alpha. That is enough to make the
    // listed one free for the player again.
    command->SwitchEnemyColor(pink.WithAlpha(0.5f));
    command->SwitchPlayerColor();
    EXPECT_EQ(data->CurrentTheme().PlayerColor, pink) << "equal means all four channels";
}

// The shift is 0.1 on each colour channel: down when the grayscale is above 0.5, otherwise up. So
// 0.94 becomes 0.84 and black becomes 0.1.
TEST(ThemeContainerTest, TheInvertedBackgroundShiftsTowardsContrast) {
    struct Case {
        Color background, inverted;
    };
    const Case cases[] = {
        {Color::White(), {0.9f, 0.9f, 0.9f, 1}},
        {Color::Black(), {0.1f, 0.1f, 0.1f, 1}},
        {{0.5f, 0.5f, 0.5f, 0.3f}, {0.6f, 0.6f, 0.6f, 1}},  // grayscale exactly 0.5 counts as dark
        {{1.0f, 0.0f, 0.0f, 1}, {1.1f, 0.1f, 0.1f, 1}},     // red is dark (0.299); no clamping
        {{0.94f, 0.94f, 0.94f, 1}, {0.84f, 0.84f, 0.84f, 1}},
    };
    for (const Case& c : cases) {
        ThemeContainer theme;
        theme.BackgroundColor = c.background;
        const Color inverted = theme.BackgroundInvertedColor();
        // The sums are not exact in float, so the colour channels get a small tolerance. Alpha is
        // compared exactly, since it is 1 whatever the background had, as with the 0.3 case.
        EXPECT_NEAR(inverted.r, c.inverted.r, 1e-6f);
        EXPECT_NEAR(inverted.g, c.inverted.g, 1e-6f);
        EXPECT_NEAR(inverted.b, c.inverted.b, 1e-6f);
        EXPECT_EQ(inverted.a, 1.0f);
    }
}

}  // namespace
}  // namespace MX::Scripts::Themes
