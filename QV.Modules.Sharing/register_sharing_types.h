#pragma once

namespace engine {
class TypeRegistry;
}

namespace QV::Modules::Sharing {

// Registers the sharing module's creatable types under "QV.Modules.Sharing".
void RegisterSharingTypes(engine::TypeRegistry& registry);

}  // namespace QV::Modules::Sharing
