#pragma once

namespace engine {
class TypeRegistry;
}

namespace QV::Modules::Events {

// Registers the events module's creatable types under the module "QV.Modules.Events".
void RegisterEventsTypes(engine::TypeRegistry& registry);

}  // namespace QV::Modules::Events
