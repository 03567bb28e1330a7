#pragma once
// The ads module's designer action: "Show Rewarded", without parameters.

#include <memory>

#include "QV.Core/Actions/qv_module_events_base.h"
#include "QV.Modules.Ads/Controller/ads_interfaces.h"

namespace QV::Modules::Ads {

class AdsModuleEvents final : public QV::Core::QVModuleEventsBase {
public:
    static constexpr const char* kFullTypeName = "QV.Modules.Ads.AdsModuleEvents";

    AdsModuleEvents();
    void Inject(engine::Injector& in) override;

    std::shared_ptr<IAdsCommand> AdsCommand;
};

}  // namespace QV::Modules::Ads
