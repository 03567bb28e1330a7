/*
 * Opens the ad test screen in a stepped world and checks that what it plays stays inside it. The
 * fixture puts one shared journal, heard, behind the game's listeners for the four ad kinds, and
 * both tests expect it to be empty at the end. SetUp starts the network, asks for the screen and
 * steps once, so a test begins with a screen the world can find. Time passes through world.Step,
 * which the Run and Back helpers call for the tests.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/native/desktop/house_ad_network.h"
#include "engine/native/desktop/house_ad_test_screen.h"
#include "engine/scene/world.h"

namespace engine::native {
namespace {

struct HouseAdTestScreenTest : ::testing::Test {
    World world;
    HouseAdNetwork network;
    std::vector<std::string> heard;  // by the game's listeners

    void SetUp() override {
        for (AdKind kind : {AdKind::Interstitial, AdKind::Video, AdKind::Rewarded, AdKind::Banner}) {
            network.SetListener(kind, [this](const std::string& word, const std::string&) { heard.push_back(word); });
        }
        network.Start("secret-key", 0);
        network.ShowTestScreen();
        world.Step(0.1f);
    }
    HouseAdTestScreen* Screen() { return world.FindObjectOfType<HouseAdTestScreen>(); }
    HouseAdCard* Card() { return world.FindObjectOfType<HouseAdCard>(); }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) world.Step(0.1f);
    }
    // The press and the release are each reported before a BeginFrame and followed by a world
    // step, so they fall in separate frames. The closing BeginFrame starts a frame without a new
    // report, so a second Back begins afresh.
    void Back() {
        Input::ReportKey(KeyCode::Escape, true);
        Input::BeginFrame();
        world.Step(0.1f);
        Input::ReportKey(KeyCode::Escape, false);
        Input::BeginFrame();
        world.Step(0.1f);
        Input::BeginFrame();
    }
};

TEST_F(HouseAdTestScreenTest, EachKindShowsOnDemandAndItsWordsStayOnTheScreen) {
    ASSERT_NE(Screen(), nullptr);
    const std::map<AdKind, std::string> words = {
        {AdKind::Interstitial, "show, audio_starting, audio_finished, hide"},
        {AdKind::Video, "show, audio_starting, audio_finished, hide"},
        {AdKind::Rewarded, "show, audio_starting, incentivized_result_complete, audio_finished, hide"},
    };
    for (const auto& [kind, expected] : words) {
        Screen()->ShowAd(kind);
        Screen()->ShowAd(AdKind::Video);  // one card at a time
        ASSERT_NE(Card(), nullptr);
        // Half a second past the show time, so the card has closed by itself despite the 0.1 s
        // steps.
        Run(HouseAdCard::kShowSeconds + 0.5f);
        EXPECT_EQ(Card(), nullptr);
        // The whole text is compared: the refused Video adds no words, and those of the kind shown
        // before are gone.
        EXPECT_EQ(Screen()->Words(), expected);
    }
    Screen()->SwitchBanner();
    EXPECT_TRUE(Screen()->BannerShown());
    Screen()->SwitchBanner();
    world.Step(0.1f);
    EXPECT_FALSE(Screen()->BannerShown());
    EXPECT_TRUE(heard.empty()) << "no reward and no word reach the game";
}

// The back key closes a card first (a rewarded one forfeits), then the screen with its banner.
TEST_F(HouseAdTestScreenTest, TheBackKeyClosesTheCardThenTheScreen) {
    Screen()->SwitchBanner();
    Screen()->ShowAd(AdKind::Rewarded);
    Back();
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Card(), nullptr);
    EXPECT_EQ(Screen()->Words(), "show, audio_starting, incentivized_result_incomplete, audio_finished, hide");
    EXPECT_TRUE(Screen()->BannerShown());
    Back();
    EXPECT_EQ(Screen(), nullptr);
    network.ShowTestScreen();
    network.ShowTestScreen();  // opened again, it replaces itself
    world.Step(0.1f);
    EXPECT_EQ(world.FindObjectsOfType<HouseAdTestScreen>().size(), 1u);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace engine::native
