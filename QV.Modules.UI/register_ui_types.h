#pragma once

namespace engine {
class TypeRegistry;
}

namespace QV::Modules::UI {

// Registers the UI module's creatable types under the module "QV.Modules.UI".
void RegisterUITypes(engine::TypeRegistry& registry);

}  // namespace QV::Modules::UI
