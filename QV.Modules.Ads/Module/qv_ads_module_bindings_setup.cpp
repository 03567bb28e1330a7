/*
 * Binds the three ads interfaces to a single controller, so a command given through one and a
 * callback heard through another concern the same current model.
 */
#include "QV.Modules.Ads/Module/qv_ads_module_bindings_setup.h"

#include "QV.Modules.Ads/Controller/ads_controller.h"
#include "engine/di/container.h"

namespace QV::Modules::Ads {

void QVAdsModuleBindingsSetup::SetupBindings(engine::Container& container) {
    container.Bind<IAdsData, IAdsCommand, IAdsListener>().To<AdsController>().AsSingle();
}

}  // namespace QV::Modules::Ads
