#pragma once
// What the ads service offers: availability (IAdsData), operations (IAdsCommand) and the
// networks' state words per ad kind (IAdsListener). One AdsController stands behind all three
// and forwards everything to its current model; it always has one (the inert default model
// when the asset names none, is missing, or names a type that cannot serve).

#include <cstdint>
#include <memory>
#include <string>

#include "QV.Modules.Ads/Model/i_ads_model.h"

namespace QV::Modules::Ads {

class IAdsData {
public:
    virtual ~IAdsData() = default;
    virtual bool IsConnected() const = 0;
    virtual bool BannerIsAvailable() const = 0;
    virtual bool InterstitialIsAvailable() const = 0;
    virtual bool VideoIsAvailable() const = 0;
    virtual bool RewardedIsAvailable() const = 0;
};

class IAdsCommand {
public:
    virtual ~IAdsCommand() = default;
    // `id` is the network's publisher key (a setting of the game); it is never logged.
    virtual void Connect(const std::string& id, std::int32_t flags) = 0;
    // Replaces the current model; its callbacks reach the listeners from then on, the old
    // model's no longer do. A null model is refused (logged) and the current one stays.
    virtual void SwitchModule(std::shared_ptr<IAdsModel> model) = 0;
    virtual void ShowBanner(bool isTop) = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowVideo() = 0;
    virtual void ShowRewarded() = 0;
};

// Each list starts empty; a subscription ends with its Connection, so a destroyed listener is
// never called. Every word of the current model arrives exactly once.
class IAdsListener {
public:
    virtual ~IAdsListener() = default;
    virtual AdsCallback& OnRewardedCallback() = 0;
    virtual AdsCallback& OnInterstitialCallback() = 0;
    virtual AdsCallback& OnBannerCallback() = 0;
    virtual AdsCallback& OnVideoCallback() = 0;
};

}  // namespace QV::Modules::Ads
