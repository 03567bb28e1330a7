/*
 * Loads the ads asset, obtains a model and relays its words to the controller's own lists.
 * Listeners subscribe to the controller, so their subscriptions outlast a change of model. The
 * operations dereference adsModel_, so Initialize has to run before them.
 */
#include "QV.Modules.Ads/Controller/ads_controller.h"

#include "QV.Core/Debug/qv_debug.h"
#include "QV.Core/Modules/qv_modules_utils.h"
#include "QV.Modules.Ads/Model/default_ads_model.h"

namespace QV::Modules::Ads {
namespace {

// The handler holds `to` by reference, so that list must outlive the connection. Here the lists
// sit in a base class and forwarding_ is a member, so the connections are destroyed first.
engine::Connection Forward(AdsCallback& from, AdsCallback& to) {
    return from.Connect([&to](const std::string& word) { to.Emit(word); });
}

}  // namespace

void AdsController::Inject(engine::Injector& in) {
    in.PostInject([this] { Initialize(); });
}

void AdsController::Initialize() {
    adsModule_ = QV::Core::QVModulesUtils::LoadModule<AdsModule>();
    SwitchModule(QV::Core::QVModulesUtils::ModelOrDefault<IAdsModel, DefaultAdsModel>(adsModule_.get(), "ads"));
}

void AdsController::SwitchModule(std::shared_ptr<IAdsModel> model) {
    if (!model) {
        QV::Core::QVDebug::LogWarning("[QV] - [Ads] - No model to switch to; the current one stays");
        return;
    }
    // Cutting the old links first keeps the outgoing model, which others may still hold, from
    // reaching listeners while the new one starts up.
    for (auto& connection : forwarding_) connection.Disconnect();
    adsModel_ = std::move(model);
    adsModel_->Initialize();
    forwarding_ = {Forward(adsModel_->OnRewardedCallback(), OnRewardedCallback()),
                   Forward(adsModel_->OnInterstitialCallback(), OnInterstitialCallback()),
                   Forward(adsModel_->OnBannerCallback(), OnBannerCallback()),
                   Forward(adsModel_->OnVideoCallback(), OnVideoCallback())};
}

}  // namespace QV::Modules::Ads
