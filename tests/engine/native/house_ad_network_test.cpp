/*
 * Checks the words HouseAdNetwork sends to its listeners as cards and banners come and go. The
 * fixture files each word under its ad kind, so a test can compare whole sequences. A card lives
 * in the World and runs only while that is stepped, which Run does in slices of a tenth of a
 * second.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/native/desktop/house_ad_network.h"
#include "engine/scene/world.h"

namespace engine::native {
namespace {

using Words = std::vector<std::string>;

struct HouseAdTest : ::testing::Test {
    World world;
    HouseAdNetwork network;
    std::map<AdKind, Words> heard;

    void SetUp() override {
        for (AdKind kind : {AdKind::Interstitial, AdKind::Video, AdKind::Rewarded, AdKind::Banner}) {
            // kind is captured by value because the loop variable is gone by the time a word
            // arrives.
            network.SetListener(kind, [this, kind](const std::string& word, const std::string&) { heard[kind].push_back(word); });
        }
        // Started after the listeners are in place, so that no word can slip past them.
        network.Start("secret-key", 0);
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) world.Step(0.1f);
    }
};

TEST_F(HouseAdTest, ACardWatchedToTheEndReportsItsWordsInOrder) {
    EXPECT_TRUE(network.IsAvailable(AdKind::Rewarded));
    network.Show(AdKind::Rewarded);
    EXPECT_EQ(heard[AdKind::Rewarded], (Words{"show", "audio_starting"}));
    EXPECT_FALSE(network.IsAvailable(AdKind::Video));  // one card at a time
    network.Show(AdKind::Video);
    // The refused Show must stay silent; a word here would tell the game that a video had begun.
    EXPECT_TRUE(heard[AdKind::Video].empty());
    // The extra half second covers the coarse steps and the rounding of the summed time.
    Run(HouseAdCard::kShowSeconds + 0.5f);
    EXPECT_EQ(heard[AdKind::Rewarded],
              (Words{"show", "audio_starting", "incentivized_result_complete", "audio_finished", "hide"}));
    EXPECT_TRUE(network.IsAvailable(AdKind::Video));

    network.Show(AdKind::Video);  // no result words for a video
    Run(HouseAdCard::kShowSeconds + 0.5f);
    EXPECT_EQ(heard[AdKind::Video], (Words{"show", "audio_starting", "audio_finished", "hide"}));
}

TEST_F(HouseAdTest, ClosingEarlyLeavesTheRewardIncompleteAndCloseTwiceChangesNothing) {
    network.Show(AdKind::Rewarded);
    Run(1.0f);
    ASSERT_NE(network.ShownCard(), nullptr);
    HouseAdCard* card = network.ShownCard();
    card->Close();
    // The pointer is used again after the first Close, so closing must not destroy the card on the
    // spot.
    card->Close();
    EXPECT_EQ(heard[AdKind::Rewarded],
              (Words{"show", "audio_starting", "incentivized_result_incomplete", "audio_finished", "hide"}));

    network.Show(AdKind::Rewarded);  // the back key closes it too
    Input::ReportKey(KeyCode::Escape, true);
    // The press needs a frame of its own before the release, and each is followed by a world step
    // in which the card can see it.
    Input::BeginFrame();
    world.Step(0.1f);
    Input::ReportKey(KeyCode::Escape, false);
    Input::BeginFrame();
    world.Step(0.1f);  // the card closes on the key's release
    // Each showing gives five words, so two give ten. Index 7 is the third word of the second
    // showing, its result.
    EXPECT_EQ(heard[AdKind::Rewarded].size(), 10u);
    EXPECT_EQ(heard[AdKind::Rewarded][7], "incentivized_result_incomplete");
}

TEST_F(HouseAdTest, TheBannerReportsAvailableOnceThenShowAndHide) {
    network.ShowBanner("bottom");
    network.HideBanner();
    network.HideBanner();  // already hidden
    network.ShowBanner("top");
    network.DestroyBanner();
    // The second showing does not repeat "available", the second HideBanner adds nothing, and
    // destroying a banner that is showing sends no "hide".
    EXPECT_EQ(heard[AdKind::Banner], (Words{"available", "show", "hide", "show"}));
    // Without Start, a network has nothing to offer.
    HouseAdNetwork unstarted;
    EXPECT_FALSE(unstarted.IsAvailable(AdKind::Rewarded));
}

}  // namespace
}  // namespace engine::native
