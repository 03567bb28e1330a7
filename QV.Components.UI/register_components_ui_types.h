#pragma once
// Registers the UI controls as creatable types and their designer-bindable methods.

namespace engine {
class TypeRegistry;
}

namespace QV::Components::UI {

void RegisterComponentsUITypes(engine::TypeRegistry& registry);

}  // namespace QV::Components::UI
