#pragma once
// Registers the scenes module's creatable types under the module name "QV.Modules.Scenes".

namespace engine {
class TypeRegistry;
}

namespace QV::Modules::Scenes {

void RegisterScenesTypes(engine::TypeRegistry& registry);

}  // namespace QV::Modules::Scenes
