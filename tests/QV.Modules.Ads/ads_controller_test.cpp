/*
 * Checks how the ads service picks its model, passes commands and queries to it, and relays its
 * callback words to listeners. A controller comes from the fixture or from a fresh container, and
 * most tests then swap in a RecordingAdsModel that notes its calls. Commands travel from
 * controller to model and words travel back, so both directions are tested across a change of
 * model. The last test enters through the module's designer events instead of the controller.
 */
#include <gtest/gtest.h>

#include "QV.Core/Actions/qv_module_event.h"
#include "QV.Modules.Ads/Events/ads_module_events.h"
#include "QV.Modules.Ads/Model/default_ads_model.h"
#include "QV.Modules.Ads/register_ads_types.h"
#include "ads_test_support.h"
#include "engine/core/capturing_log_sink.h"
#include "engine/types/type_registry.h"
#include "tests/QV.Core/model_choice_table.h"

namespace QV::Modules::Ads::testing {
namespace {

using Words = std::vector<std::string>;

// Notes the words of each kind the service raises.
struct WordLog {
    // The handlers below capture this, so a WordLog must stay where it was built and not be copied
    // or moved. The connections are declared after the word lists and are therefore destroyed
    // before them.
    Words rewarded, interstitial, banner, video;
    std::vector<engine::Connection> connections;
    explicit WordLog(IAdsListener& listener) {
        connections.push_back(listener.OnRewardedCallback().Connect([this](const std::string& w) { rewarded.push_back(w); }));
        connections.push_back(listener.OnInterstitialCallback().Connect([this](const std::string& w) { interstitial.push_back(w); }));
        connections.push_back(listener.OnBannerCallback().Connect([this](const std::string& w) { banner.push_back(w); }));
        connections.push_back(listener.OnVideoCallback().Connect([this](const std::string& w) { video.push_back(w); }));
    }
};

TEST(AdsModule, ChoosesTheModelByPlatform) {
    // The type must be registered first, because the table check refers to the model by this name
    // and expects the default model for unknown names.
    engine::TypeRegistry::Instance().Register<RecordingAdsModel>("Tests", "Tests.RecordingAdsModel");
    QV::Core::testing::ExpectModelChoiceByPlatform<AdsModule, RecordingAdsModel, DefaultAdsModel>("Tests.RecordingAdsModel");
}

using AdsController_ = AdsServiceFixture;

TEST_F(AdsController_, WithoutAnAssetOrWithABadModelTheDefaultModelAnswersFalseAndShowsNothing) {
    engine::ScopedLogCapture log;
    // This type can be created by name but is no ads model, so it gets past the lookup and fails
    // at the conversion.
    struct NotAModel : engine::Reflected {};
    engine::TypeRegistry::Instance().Register<NotAModel>("Tests", "Tests.NotAModel");
    auto wrongType = std::make_shared<AdsModule>();
    wrongType->modelsContainers = {{QV::Core::QVFrameworkPlatforms::Any, QV::Core::QVScriptAsset("Tests.NotAModel")}};

    // The first round has no module asset at all, the second has one whose model is of the wrong
    // type. Container and resources start fresh in each round, so nothing from the first can serve
    // the second.
    for (auto module : {std::shared_ptr<AdsModule>(), wrongType}) {
        engine::Container fresh;
        engine::Resources::Clear();
        engine::Resources::Register<AdsModule>("AdsModule", module);
        QVAdsModuleBindingsSetup().SetupBindings(fresh);
        auto ads = std::dynamic_pointer_cast<AdsController>(fresh.Resolve<IAdsCommand>());
        ASSERT_NE(dynamic_cast<DefaultAdsModel*>(ads->Model().get()), nullptr);
        // Listening starts before the commands, so a word raised by any of the Show calls would be
        // caught.
        WordLog words(*ads);
        ads->Connect("key", 0);
        ads->ShowBanner(false);
        ads->ShowInterstitial();
        ads->ShowVideo();
        ads->ShowRewarded();
        // One true answer among the five makes the whole expression true, so all of them have to
        // be false.
        EXPECT_FALSE(ads->IsConnected() || ads->BannerIsAvailable() || ads->InterstitialIsAvailable() ||
                     ads->VideoIsAvailable() || ads->RewardedIsAvailable());
        EXPECT_TRUE(words.rewarded.empty() && words.interstitial.empty() && words.banner.empty() && words.video.empty());
    }
    EXPECT_TRUE(log->Contains("The ads model could not be made", engine::LogLevel::Error));
}

TEST_F(AdsController_, ForwardsEveryCommandAndQueryToTheCurrentModel) {
    auto ads = Start(std::make_shared<AdsModule>());
    auto model = std::make_shared<RecordingAdsModel>();
    // Switching initializes the new model, which is why "Initialize" heads the recorded calls
    // before any command is sent.
    ads->SwitchModule(model);
    ads->Connect("publisher-key", 7);
    ads->ShowBanner(true);
    ads->ShowBanner(false);
    ads->HideBanner();
    ads->DestroyBanner();
    ads->ShowInterstitial();
    ads->ShowVideo();
    ads->ShowRewarded();
    EXPECT_EQ(model->calls, (Words{"Initialize", "Connect publisher-key 7", "ShowBanner top", "ShowBanner bottom", "HideBanner",
                                   "DestroyBanner", "ShowInterstitial", "ShowVideo", "ShowRewarded"}));

    IAdsData& data = *ads;
    // The flags change on the model after the switch, and the controller's answers must follow at
    // once, so it asks the model on each query and keeps no copy.
    model->video = true;
    EXPECT_TRUE(data.VideoIsAvailable());
    EXPECT_FALSE(data.RewardedIsAvailable());
    model->rewarded = model->connected = true;
    EXPECT_TRUE(data.RewardedIsAvailable() && data.IsConnected());
}

TEST_F(AdsController_, OnlyTheCurrentModelsWordsReachTheListenersEachOnce) {
    auto ads = Start(std::make_shared<AdsModule>());
    auto first = std::make_shared<RecordingAdsModel>();
    auto second = std::make_shared<RecordingAdsModel>();
    // Listeners connect once, before any model is switched in, and must keep hearing words across
    // both switches without connecting again.
    WordLog words(*ads);
    ads->SwitchModule(first);
    first->OnRewardedCallback().Emit("show");
    ads->SwitchModule(second);
    // The test still holds the replaced model, so it can go on emitting. Its "hide" must not
    // arrive, and "available" must be counted once although both models emit it.
    first->OnRewardedCallback().Emit("hide");
    first->OnBannerCallback().Emit("available");
    second->OnRewardedCallback().Emit("incentivized_result_complete");
    second->OnInterstitialCallback().Emit("click");
    second->OnBannerCallback().Emit("available");
    second->OnVideoCallback().Emit("audio_starting");
    EXPECT_EQ(words.rewarded, (Words{"show", "incentivized_result_complete"}));
    EXPECT_EQ(words.interstitial, (Words{"click"}));
    EXPECT_EQ(words.banner, (Words{"available"}));
    EXPECT_EQ(words.video, (Words{"audio_starting"}));

    ads->SwitchModule(nullptr);  // refused: the second model stays
    second->OnVideoCallback().Emit("hide");
    EXPECT_EQ(words.video, (Words{"audio_starting", "hide"}));
}

TEST_F(AdsController_, ShowRewardedIsTheModulesDesignerAction) {
    auto ads = Start(std::make_shared<AdsModule>());
    auto model = std::make_shared<RecordingAdsModel>();
    ads->SwitchModule(model);
    AdsModuleEvents events;
    // The events object gets its dependencies here, so this has to come before Init and
    // InvokeEvent can reach the controller.
    container.Inject(events);
    events.Init("Show Rewarded", "");
    events.InvokeEvent("Show Rewarded");
    // Only "Show Rewarded" was set up through Init, so this name reaches no command and the model
    // records nothing for it.
    events.InvokeEvent("Show Video");
    EXPECT_EQ(model->calls, (Words{"Initialize", "ShowRewarded"}));
    ASSERT_EQ(events.ModuleActions().size(), 1u);
    EXPECT_EQ(events.ModuleActions()[0].second, std::nullopt);
}

}  // namespace
}  // namespace QV::Modules::Ads::testing
