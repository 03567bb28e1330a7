#pragma once

namespace engine {
class TypeRegistry;
}

namespace MX::Scripts::Root {

// Registers the game's binding set-up and start-up script under the module "MX.Scripts".
void RegisterRootTypes(engine::TypeRegistry& registry);

}  // namespace MX::Scripts::Root
