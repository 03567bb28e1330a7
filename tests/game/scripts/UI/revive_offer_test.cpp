/*
 * Plays through the offer to revive after a lost run: a five-second countdown that ends the run,
 * or a continue that revives it and then shows a video. FakeRevive is both the run and the ad
 * network, so one journal shows the order of calls across the two. Begin starts the countdown and
 * its sound, Tick moves it on, and Continue or Close ends it. While a video shows, the offer
 * freezes the global time scale, so the tests check that it returns to 1 and that no video handler
 * stays connected.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../run_fakes.h"
#include "engine/core/time.h"
#include "game/scripts/UI/revive_offer.h"

namespace MX::Scripts::UI {
namespace {

// One journal of the run's and the ad network's calls, in the order they came.
class FakeRevive final : public Game::IGameCommand,
                         public QV::Modules::Ads::IAdsCommand,
                         public QV::Modules::Ads::IAdsData,
                         public QV::Modules::Ads::IAdsListener {
public:
    std::vector<std::string> calls;
    // Tests set this before Continue to choose whether there is a video to show.
    bool videoAvailable = true;

    void GameStart() override { calls.push_back("GameStart"); }
    void GamePause() override { calls.push_back("GamePause"); }
    void GameRevive() override { calls.push_back("GameRevive"); }
    void GameOver() override { calls.push_back("GameOver"); }
    void PauseScore() override {}
    void UnPauseScore() override {}
    void EnableDoubleScore() override {}

    void Connect(const std::string&, std::int32_t) override {}
    void SwitchModule(std::shared_ptr<QV::Modules::Ads::IAdsModel>) override {}
    void ShowBanner(bool) override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
    void ShowInterstitial() override {}
    void ShowVideo() override { calls.push_back("ShowVideo"); }
    void ShowRewarded() override {}

    bool IsConnected() const override { return true; }
    bool BannerIsAvailable() const override { return false; }
    bool InterstitialIsAvailable() const override { return false; }
    bool VideoIsAvailable() const override { return videoAvailable; }
    bool RewardedIsAvailable() const override { return false; }

    QV::Modules::Ads::AdsCallback& OnRewardedCallback() override { return rewarded; }
    QV::Modules::Ads::AdsCallback& OnInterstitialCallback() override { return interstitial; }
    QV::Modules::Ads::AdsCallback& OnBannerCallback() override { return banner; }
    QV::Modules::Ads::AdsCallback& OnVideoCallback() override { return video; }

    // Tests emit words on video to act as the ad network, and count its listeners to see whether
    // the offer has let go.
    QV::Modules::Ads::AdsCallback rewarded, interstitial, banner, video;
};

struct ReviveOfferTest : ::testing::Test {
    std::shared_ptr<FakeRevive> fake = std::make_shared<FakeRevive>();
    std::shared_ptr<testing::FakeSounds> sounds = std::make_shared<testing::FakeSounds>();
    // The one fake fills four of the five services. Both pointers are copied here, so fake and
    // sounds must stay declared above the offer.
    ReviveOffer offer{ReviveServices{fake, sounds, fake, fake, fake}};

    void SetUp() override {
        // Begin plays this sound, so it must be set first.
        offer.counterSound = QV::Modules::Sounds::QVSound("Game", "ReviveCounter");
        offer.Reset();
        offer.Begin();
    }
};

TEST_F(ReviveOfferTest, WithoutInputTheRunEndsOnceAfterFiveSecondsAndTheRingEmptiesLinearly) {
    EXPECT_EQ(sounds->played, std::vector<std::string>{"Game/ReviveCounter"});
    // Five seconds at 60 frames a second are 300 frames. The loop stops at 299, about 4.98
    // seconds, where the run must still be going.
    for (int frame = 1; frame <= 299; ++frame) {
        offer.Tick(1.0f / 60.0f);
        if (frame % 60 == 0) {
            // After frame 60 one of the five seconds is gone and the ring stands at 1 - 60/300 =
            // 0.8. The tolerance covers the rounding that adds up over the frames.
            EXPECT_NEAR(offer.Fill(), 1.0f - frame / 300.0f, 1e-4f) << frame;
        }
    }
    EXPECT_TRUE(fake->calls.empty());
    // The extra 0.0001 seconds carry the sum past five seconds even if the rounding of 299 small
    // steps left it slightly short.
    offer.Tick(1.0f / 60.0f + 1e-4f);
    // A tick after the end must not report GameOver a second time.
    offer.Tick(1.0f / 60.0f);
    EXPECT_EQ(fake->calls, std::vector<std::string>{"GameOver"});
    EXPECT_FLOAT_EQ(offer.Fill(), 0.0f);
    EXPECT_EQ(sounds->stopped, std::vector<std::string>{"#1"});
}

TEST_F(ReviveOfferTest, ContinueRevivesBeforeTheVideoWhichFreezesTheGameUntilItHides) {
    // Two of five seconds bring the ring down to 0.6, so the 1.0 checked after Continue shows that
    // it was filled again.
    offer.Tick(2.0f);
    offer.Continue();
    EXPECT_EQ(fake->calls, (std::vector<std::string>{"GameRevive", "ShowVideo"}));
    EXPECT_EQ(sounds->stopped, std::vector<std::string>{"#1"});
    EXPECT_FALSE(offer.IsCounting());
    EXPECT_FLOAT_EQ(offer.Fill(), 1.0f);

    fake->video.Emit("show");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    // A click comes while the video is still showing, so it must not set the game going again.
    fake->video.Emit("click");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    fake->video.Emit("hide");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(fake->video.ListenerCount(), 0u);
    // Ten seconds are twice the countdown. If it were still running, a GameOver would join the two
    // calls.
    offer.Tick(10.0f);  // the countdown stopped with the revive
    EXPECT_EQ(fake->calls.size(), 2u);
}

// In each case the time scale must end at 1 with no listener left, whatever words the ad network
// sends or leaves out. With no video available, a later show must not freeze the game.
TEST_F(ReviveOfferTest, TheVideoWordsLeaveTheGameRunningAndNoHandlerBehind) {
    const struct {
        const char* name;
        bool videoAvailable;
        std::vector<std::string> words;  // sent after continue
        bool recover;                    // a focus gain or menu change afterwards
    } cases[] = {
        {"no video available", false, {"show"}, false},
        {"the video cannot be fetched", true, {"fetch_failed"}, false},
        {"a show never followed by a hide", true, {"show"}, true},
        {"a hide without a show", true, {"hide"}, false},
    };
    for (const auto& c : cases) {
        // Each case gets its own fake, so calls and listeners from one cannot show up in the next.
        auto local = std::make_shared<FakeRevive>();
        local->videoAvailable = c.videoAvailable;
        ReviveOffer run{ReviveServices{local, sounds, local, local, local}};
        run.Begin();
        run.Continue();
        EXPECT_EQ(local->calls.front(), "GameRevive") << c.name;
        for (const std::string& word : c.words) local->video.Emit(word);
        // After a show without a hide the game is still frozen, and Recover is what sets the time
        // scale back and drops the handler.
        if (c.recover) run.Recover();
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f) << c.name;
        EXPECT_EQ(local->video.ListenerCount(), 0u) << c.name;
        EXPECT_FALSE(run.WaitsForVideo()) << c.name;
        // The time scale is global, so it is put back by hand. A case that failed while frozen
        // would otherwise make the later ones fail too.
        engine::Time::SetTimeScale(1.0f);
    }
}

TEST_F(ReviveOfferTest, ASecondContinueWhileTheVideoRunsListensOnlyOnce) {
    offer.Continue();
    offer.Continue();
    // Two listeners would each handle the same show and hide.
    EXPECT_EQ(fake->video.ListenerCount(), 1u);
    fake->video.Emit("show");
    fake->video.Emit("hide");
    EXPECT_EQ(fake->video.ListenerCount(), 0u);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(ReviveOfferTest, CloseEndsTheRunAndStopsTheCounter) {
    offer.Close();
    EXPECT_EQ(fake->calls, std::vector<std::string>{"GameOver"});
    EXPECT_EQ(sounds->stopped, std::vector<std::string>{"#1"});
    // Closing also ends the countdown, so these ten seconds must not add a second GameOver.
    offer.Tick(10.0f);
    EXPECT_EQ(fake->calls.size(), 1u);
}

}  // namespace
}  // namespace MX::Scripts::UI
