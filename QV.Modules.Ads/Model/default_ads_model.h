#pragma once
// The inert ads model, used wherever the module asset names no other: nothing is available,
// nothing is shown and no callback is ever raised.

#include "QV.Modules.Ads/Model/i_ads_model.h"
#include "engine/core/reflected.h"

namespace QV::Modules::Ads {

class DefaultAdsModel final : public engine::Reflected, public AdsModelCallbacks {
public:
    static constexpr const char* kFullTypeName = "QV.Modules.Ads.DefaultAdsModel";

    bool IsConnected() const override { return false; }
    bool BannerIsAvailable() const override { return false; }
    bool InterstitialIsAvailable() const override { return false; }
    bool VideoIsAvailable() const override { return false; }
    bool RewardedIsAvailable() const override { return false; }

    void Initialize() override {}
    void Connect(const std::string&, std::int32_t) override {}
    void ShowBanner(bool) override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
    void ShowInterstitial() override {}
    void ShowVideo() override {}
    void ShowRewarded() override {}
};

}  // namespace QV::Modules::Ads
