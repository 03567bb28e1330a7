/*
 * Drives the ad model through a recording network that logs the calls it receives and lets a test
 * fire the words a network reports. A show request goes from the model to the network; the fired
 * words come back through the model, which filters them, raises the event of that ad kind and
 * turns the sound off and on. SetUp connects the model and then clears the log, so the tests
 * compare just the calls they cause themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/native/native_services.h"
#include "engine/native/recording/recording_ad_network.h"
#include "game/scripts/Models/Global/ads_model.h"

namespace MX::Scripts::Models::Global {
namespace {

using engine::native::AdKind;
using engine::native::RecordingAdNetwork;
using Words = std::vector<std::string>;

struct AdsModelTest : ::testing::Test {
    engine::World world;
    std::shared_ptr<RecordingAdNetwork> network = std::make_shared<RecordingAdNetwork>();
    std::shared_ptr<AdsModel> model = std::make_shared<AdsModel>();
    std::map<AdKind, Words> raised;
    std::vector<float> volumes;
    std::vector<engine::Connection> connections;

    void SetUp() override {
        // Must come before Connect: the model is not handed a network and takes the one registered
        // here.
        engine::native::NativeServices::Current().SetAdNetwork(network);
        // Replaces the real volume control with a recorder, so volumes lists the values the model
        // sets, in order.
        model->SetListenerVolume([this](float v) { volumes.push_back(v); });
        // Builds one handler per kind. The kind is captured by value because the handler outlives
        // the call that made it.
        auto note = [this](AdKind kind) { return [this, kind](const std::string& w) { raised[kind].push_back(w); }; };
        connections.push_back(model->OnRewardedCallback().Connect(note(AdKind::Rewarded)));
        connections.push_back(model->OnVideoCallback().Connect(note(AdKind::Video)));
        connections.push_back(model->OnInterstitialCallback().Connect(note(AdKind::Interstitial)));
        connections.push_back(model->OnBannerCallback().Connect(note(AdKind::Banner)));
        model->Connect("publisher-key", 0);
        // The banner is left out because its availability comes from a fired word, as the banner
        // test shows.
        for (AdKind kind : {AdKind::Interstitial, AdKind::Video, AdKind::Rewarded}) network->SetAvailable(kind, true);
        network->ClearCalls();
    }
    void Fire(AdKind kind, const Words& words) {
        for (const auto& word : words) network->Fire(kind, word, "tag");
    }
};

TEST_F(AdsModelTest, ConnectStartsTheNetworkAndPreloads) {
    // The fixture's model is already connected and its calls are cleared, so a second model is
    // needed to see the state before Connect and the calls it makes.
    auto owned = std::make_shared<AdsModel>();
    EXPECT_FALSE(owned->IsConnected());
    owned->Connect("key-from-settings", 0);
    EXPECT_TRUE(owned->IsConnected());
    EXPECT_EQ(network->Calls(), (Words{"Start(key-from-settings, 0)", "FetchVideo()", "FetchRewarded()"}));
}

TEST_F(AdsModelTest, EachWordRaisesTheKindsEventOnlyForAShownAd) {
    // Fetch words pass at any time, while the others need a shown ad. Within one showing a
    // repeated word is dropped and the first result wins, so the eight words of the fourth row
    // come out as three. "hide" and "fetch_failed" end the showing, and words that need one are
    // then dropped. Sound goes to 0 on "audio_starting" and back to 1 on "audio_finished", or when
    // the showing ends while muted.
    const struct {
        const char* label;
        AdKind kind;
        bool shown;
        Words fired;
        Words raised;
        std::vector<float> volumes;
    } cases[] = {
        {"a rewarded ad watched to the end", AdKind::Rewarded, true,
         {"show", "audio_starting", "incentivized_result_complete", "audio_finished", "hide"},
         {"show", "audio_starting", "incentivized_result_complete", "audio_finished", "hide"}, {0.0f, 1.0f}},
        {"words for no shown ad", AdKind::Rewarded, false,
         {"show", "audio_starting", "incentivized_result_complete", "audio_finished", "hide", "click"}, {}, {}},
        {"fetch words pass with no ad shown", AdKind::Video, false, {"available", "fetch_failed", "new_word"},
         {"available", "fetch_failed", "new_word"}, {}},
        {"repeated words and a second result", AdKind::Rewarded, true,
         {"show", "show", "incentivized_result_complete", "incentivized_result_incomplete", "incentivized_result_complete", "hide",
          "hide", "incentivized_result_complete"},
         {"show", "incentivized_result_complete", "hide"}, {}},
        {"a video hidden while muted gives the sound back", AdKind::Video, true, {"show", "audio_starting", "hide", "audio_finished"},
         {"show", "audio_starting", "hide"}, {0.0f, 1.0f}},
        {"an interstitial closed early", AdKind::Interstitial, true, {"show", "click", "click", "hide"}, {"show", "click", "hide"}, {}},
        {"a failed show ends the showing", AdKind::Rewarded, true, {"fetch_failed", "incentivized_result_complete", "hide"},
         {"fetch_failed"}, {}},
        {"a failure while muted gives the sound back", AdKind::Video, true, {"show", "audio_starting", "fetch_failed", "audio_finished"},
         {"show", "audio_starting", "fetch_failed"}, {0.0f, 1.0f}},
    };
    // The rows share one model, so a row that shows an ad must end the showing with "hide" or
    // "fetch_failed". Otherwise the next show of that kind would be ignored.
    for (const auto& c : cases) {
        raised.clear();
        volumes.clear();
        if (c.shown) {
            if (c.kind == AdKind::Rewarded) model->ShowRewarded();
            if (c.kind == AdKind::Video) model->ShowVideo();
            if (c.kind == AdKind::Interstitial) model->ShowInterstitial();
        }
        Fire(c.kind, c.fired);
        EXPECT_EQ(raised[c.kind], c.raised) << c.label;
        EXPECT_EQ(volumes, c.volumes) << c.label;
        // Counts kinds with at least one word, not map entries, because raised[c.kind] above adds
        // an empty entry when nothing was heard.
        const auto heard = std::ranges::count_if(raised, [](const auto& entry) { return !entry.second.empty(); });
        EXPECT_EQ(heard, c.raised.empty() ? 0 : 1) << c.label << ": another kind heard it";
    }
}

TEST_F(AdsModelTest, ShowsOnlyWhatTheNetworkHasReadyAndOnceWhileShown) {
    network->SetAvailable(AdKind::Rewarded, false);
    model->ShowRewarded();
    model->ShowVideo();
    model->ShowVideo();  // already showing
    // The rewarded ad is asked about but not shown. The second ShowVideo leaves no trace at all:
    // the model stops before it even asks the network.
    EXPECT_EQ(network->Calls(), (Words{"IsAvailable(rewarded)", "IsAvailable(video)", "Show(video)"}));
    EXPECT_FALSE(model->RewardedIsAvailable());
    EXPECT_TRUE(model->VideoIsAvailable());
}

TEST_F(AdsModelTest, AKindCanBeShownAgainAfterAFailedShow) {
    for (const char* failure : {"fetch_failed", "hide"}) {
        model->ShowRewarded();
        Fire(AdKind::Rewarded, {failure});
        network->ClearCalls();
        model->ShowRewarded();
        EXPECT_EQ(network->Calls(), (Words{"IsAvailable(rewarded)", "Show(rewarded)"})) << "after " << failure;
        // Closes the ad just shown, so the second pass starts with nothing on screen.
        Fire(AdKind::Rewarded, {"hide"});
    }
}

TEST_F(AdsModelTest, TheBannerStaysAvailableOnceReportedAndShowsWhereAsked) {
    // The same word for another kind must not make the banner available.
    Fire(AdKind::Interstitial, {"available"});
    EXPECT_FALSE(model->BannerIsAvailable());
    // The later failure reaches the listeners but does not take the availability back.
    Fire(AdKind::Banner, {"available", "fetch_failed"});
    EXPECT_TRUE(model->BannerIsAvailable());
    EXPECT_EQ(raised[AdKind::Banner], (Words{"available", "fetch_failed"}));
    model->ShowBanner(false);
    model->ShowBanner(true);
    model->HideBanner();
    model->DestroyBanner();
    EXPECT_EQ(network->Calls(), (Words{"ShowBanner(bottom)", "ShowBanner(top)", "HideBanner()", "DestroyBanner()"}));
}

TEST_F(AdsModelTest, ADroppedModelHearsNothingMore) {
    // An ad is on show when the model goes away, so "show" and "hide" would have reached the
    // handlers had it lived.
    model->ShowRewarded();
    model.reset();
    EXPECT_NO_FATAL_FAILURE(Fire(AdKind::Rewarded, {"show", "hide"}));
    // The map must have no entries, which holds because nothing in this test indexes it.
    EXPECT_TRUE(raised.empty());
}

}  // namespace
}  // namespace MX::Scripts::Models::Global

namespace MX::Scripts::Models::Global {
namespace {

// No volume recorder is set here, so the model's default path to the mixer is tested. The world
// has to exist before the words are fired, since its mixer is the one that changes.
TEST(AdsModelSound, AnAdsSoundMutesTheWorldsMasterVolumeUntilItFinishes) {
    engine::World world;
    auto network = std::make_shared<RecordingAdNetwork>();
    engine::native::NativeServices::Current().SetAdNetwork(network);
    network->SetAvailable(AdKind::Video, true);
    auto model = std::make_shared<AdsModel>();
    model->Connect("key", 0);
    // Without a shown video the sound words would be dropped and the volume would stay as it was.
    // No "show" word is needed before them.
    model->ShowVideo();
    auto& mixer = world.Service<engine::AudioSystem>().GetAudioMixer();
    network->Fire(AdKind::Video, "audio_starting");
    EXPECT_EQ(mixer.MasterVolume(), 0.0f);
    network->Fire(AdKind::Video, "audio_finished");
    EXPECT_EQ(mixer.MasterVolume(), 1.0f);
}

}  // namespace
}  // namespace MX::Scripts::Models::Global
