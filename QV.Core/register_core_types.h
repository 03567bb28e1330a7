#pragma once

namespace engine {
class TypeRegistry;
}

namespace QV::Core {

// Registers the core framework's creatable types under the module "QV.Core".
void RegisterCoreTypes(engine::TypeRegistry& registry);

}  // namespace QV::Core
