#pragma once

namespace engine {
class TypeRegistry;
}

namespace MX::Scripts::Models {

// Registers the game's module models (settings model, ...) under the module "MX.Scripts".
void RegisterModelsTypes(engine::TypeRegistry& registry);

}  // namespace MX::Scripts::Models
