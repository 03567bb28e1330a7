#pragma once
// The replaceable back-end of the ads service: one ad network per platform, chosen by the
// module asset. Each callback carries the network's state word for one ad kind ("show",
// "hide", "incentivized_result_complete", ...); words are passed on as the network gives them.

#include <cstdint>
#include <string>

#include "QV.Core/Modules/qv_module_base.h"
#include "engine/core/signal.h"

namespace QV::Modules::Ads {

using AdsCallback = engine::Signal<const std::string&>;

class IAdsModel : public QV::Core::IQVModel {
public:
    virtual AdsCallback& OnRewardedCallback() = 0;
    virtual AdsCallback& OnInterstitialCallback() = 0;
    virtual AdsCallback& OnBannerCallback() = 0;
    virtual AdsCallback& OnVideoCallback() = 0;

    virtual bool IsConnected() const = 0;
    virtual bool BannerIsAvailable() const = 0;
    virtual bool InterstitialIsAvailable() const = 0;
    virtual bool VideoIsAvailable() const = 0;
    virtual bool RewardedIsAvailable() const = 0;

    // Called when the model becomes the service's current model.
    virtual void Initialize() = 0;
    // `id` is the network's publisher key: a secret, never logged.
    virtual void Connect(const std::string& id, std::int32_t flags) = 0;
    virtual void ShowBanner(bool isTop) = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowVideo() = 0;
    virtual void ShowRewarded() = 0;
};

// The four callback lists, for a model (AdsModelCallbacks) and for the service's listeners.
template <typename Interface>
class AdsCallbacksOf : public Interface {
public:
    AdsCallback& OnRewardedCallback() override { return onRewarded_; }
    AdsCallback& OnInterstitialCallback() override { return onInterstitial_; }
    AdsCallback& OnBannerCallback() override { return onBanner_; }
    AdsCallback& OnVideoCallback() override { return onVideo_; }

private:
    AdsCallback onRewarded_;
    AdsCallback onInterstitial_;
    AdsCallback onBanner_;
    AdsCallback onVideo_;
};

using AdsModelCallbacks = AdsCallbacksOf<IAdsModel>;

}  // namespace QV::Modules::Ads
