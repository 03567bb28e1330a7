#pragma once

namespace engine {
class TypeRegistry;
}

namespace MX::Scripts::UI {

// Registers the game's screens (the menu views the UI module names) under the module "MX.Scripts".
void RegisterUITypes(engine::TypeRegistry& registry);

}  // namespace MX::Scripts::UI
