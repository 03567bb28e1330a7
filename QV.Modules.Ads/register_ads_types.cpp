/*
 * Registers the ads types under the names they carry in kFullTypeName, which keeps each name
 * beside its class. AdsController is not among them: the bindings set-up names it directly as a
 * C++ type.
 */
#include "QV.Modules.Ads/register_ads_types.h"

#include "QV.Modules.Ads/Events/ads_module_events.h"
#include "QV.Modules.Ads/Model/default_ads_model.h"
#include "QV.Modules.Ads/Module/qv_ads_module_bindings_setup.h"
#include "engine/types/type_registry.h"

namespace QV::Modules::Ads {

void RegisterAdsTypes(engine::TypeRegistry& registry) {
    const std::string module = "QV.Modules.Ads";
    registry.Register<QVAdsModuleBindingsSetup>(module, QVAdsModuleBindingsSetup::kFullTypeName);
    registry.Register<DefaultAdsModel>(module, DefaultAdsModel::kFullTypeName);
    registry.Register<AdsModuleEvents>(module, AdsModuleEvents::kFullTypeName);
}

}  // namespace QV::Modules::Ads
