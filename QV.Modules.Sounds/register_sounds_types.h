#pragma once
// Registers the sounds module's creatable types under the module name "QV.Modules.Sounds".

namespace engine {
class TypeRegistry;
}

namespace QV::Modules::Sounds {

void RegisterSoundsTypes(engine::TypeRegistry& registry);

}  // namespace QV::Modules::Sounds
