#pragma once
// The ads service. Created by the container; its start (after injection) loads "AdsModule",
// makes the model the asset picks for the running platform and switches to it.

#include <array>
#include <memory>

#include "QV.Modules.Ads/Controller/ads_interfaces.h"
#include "QV.Modules.Ads/Module/ads_module.h"
#include "engine/di/injectable.h"

namespace QV::Modules::Ads {

class AdsController final : public IAdsData, public IAdsCommand, public AdsCallbacksOf<IAdsListener>, public engine::Injectable {
public:
    void Inject(engine::Injector& in) override;
    void Initialize();

    std::shared_ptr<const AdsModule> Module() const { return adsModule_; }
    const std::shared_ptr<IAdsModel>& Model() const { return adsModel_; }

    bool IsConnected() const override { return adsModel_->IsConnected(); }
    bool BannerIsAvailable() const override { return adsModel_->BannerIsAvailable(); }
    bool InterstitialIsAvailable() const override { return adsModel_->InterstitialIsAvailable(); }
    bool VideoIsAvailable() const override { return adsModel_->VideoIsAvailable(); }
    bool RewardedIsAvailable() const override { return adsModel_->RewardedIsAvailable(); }

    void Connect(const std::string& id, std::int32_t flags) override { adsModel_->Connect(id, flags); }
    void SwitchModule(std::shared_ptr<IAdsModel> model) override;
    void ShowBanner(bool isTop) override { adsModel_->ShowBanner(isTop); }
    void HideBanner() override { adsModel_->HideBanner(); }
    void DestroyBanner() override { adsModel_->DestroyBanner(); }
    void ShowInterstitial() override { adsModel_->ShowInterstitial(); }
    void ShowVideo() override { adsModel_->ShowVideo(); }
    void ShowRewarded() override { adsModel_->ShowRewarded(); }

private:
    std::shared_ptr<const AdsModule> adsModule_;
    std::shared_ptr<IAdsModel> adsModel_;
    std::array<engine::Connection, 4> forwarding_;  // the current model's four lists to ours
};

}  // namespace QV::Modules::Ads
