#pragma once

namespace engine {
class TypeRegistry;
}

namespace QV::Modules::Ads {

// Registers the ads module's creatable types under the module "QV.Modules.Ads".
void RegisterAdsTypes(engine::TypeRegistry& registry);

}  // namespace QV::Modules::Ads
