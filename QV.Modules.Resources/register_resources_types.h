#pragma once

namespace engine {
class TypeRegistry;
}

namespace QV::Modules::Resources {

// Registers the resources module's creatable types under the module "QV.Modules.Resources".
void RegisterResourcesTypes(engine::TypeRegistry& registry);

}  // namespace QV::Modules::Resources
