#pragma once
// An ads model that notes every call with its arguments, with settable availability, and a
// container holding the ads service over an asset the test builds.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "QV.Modules.Ads/Controller/ads_controller.h"
#include "QV.Modules.Ads/Module/qv_ads_module_bindings_setup.h"
#include "engine/di/container.h"
#include "engine/resources/resources.h"

namespace QV::Modules::Ads::testing {

struct RecordingAdsModel : engine::Reflected, AdsModelCallbacks {
    std::vector<std::string> calls;
    bool connected = false, banner = false, interstitial = false, video = false, rewarded = false;

    bool IsConnected() const override { return connected; }
    bool BannerIsAvailable() const override { return banner; }
    bool InterstitialIsAvailable() const override { return interstitial; }
    bool VideoIsAvailable() const override { return video; }
    bool RewardedIsAvailable() const override { return rewarded; }
    void Initialize() override { calls.push_back("Initialize"); }
    void Connect(const std::string& id, std::int32_t flags) override {
        calls.push_back("Connect " + id + " " + std::to_string(flags));
    }
    void ShowBanner(bool isTop) override { calls.push_back(std::string("ShowBanner ") + (isTop ? "top" : "bottom")); }
    void HideBanner() override { calls.push_back("HideBanner"); }
    void DestroyBanner() override { calls.push_back("DestroyBanner"); }
    void ShowInterstitial() override { calls.push_back("ShowInterstitial"); }
    void ShowVideo() override { calls.push_back("ShowVideo"); }
    void ShowRewarded() override { calls.push_back("ShowRewarded"); }
};

// The ads service resolved from a container, over `module` (nullptr: no asset at all).
struct AdsServiceFixture : ::testing::Test {
    engine::Container container;

    std::shared_ptr<AdsController> Start(std::shared_ptr<AdsModule> module) {
        engine::Resources::Clear();
        engine::Resources::Register<AdsModule>("AdsModule", std::move(module));
        QVAdsModuleBindingsSetup().SetupBindings(container);
        return std::dynamic_pointer_cast<AdsController>(container.Resolve<IAdsCommand>());
    }
};

}  // namespace QV::Modules::Ads::testing
