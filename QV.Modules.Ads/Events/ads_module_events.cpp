/*
 * Offers showing a rewarded ad as an action. The lambda reads AdsCommand when it runs, so the
 * constructor can add the action before Inject fills the member.
 */
#include "QV.Modules.Ads/Events/ads_module_events.h"

#include "engine/di/container.h"

namespace QV::Modules::Ads {

AdsModuleEvents::AdsModuleEvents() {
    AddAction("Show Rewarded", [this] { AdsCommand->ShowRewarded(); });
}

void AdsModuleEvents::Inject(engine::Injector& in) { in.Member(AdsCommand); }

}  // namespace QV::Modules::Ads
