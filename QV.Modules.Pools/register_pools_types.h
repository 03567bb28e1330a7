#pragma once
// Registers the pools module's creatable types under the module name "QV.Modules.Pools".

namespace engine {
class TypeRegistry;
}

namespace QV::Modules::Pools {

void RegisterPoolsTypes(engine::TypeRegistry& registry);

}  // namespace QV::Modules::Pools
