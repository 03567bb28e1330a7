/*
 * Enters the binding set-up and the designer actions in the type registry under their full names.
 */
#include "QV.Modules.Events/register_events_types.h"

#include "QV.Modules.Events/Module/events_module_events.h"
#include "QV.Modules.Events/Module/qv_events_module_bindings_setup.h"
#include "engine/types/type_registry.h"

namespace QV::Modules::Events {

void RegisterEventsTypes(engine::TypeRegistry& registry) {
    const std::string module = "QV.Modules.Events";
    // The name is the class's own constant, so the registry and the class cannot drift apart.
    registry.Register<QVEventsModuleBindingsSetup>(module, QVEventsModuleBindingsSetup::kFullTypeName);
    registry.Register<EventsModuleEvents>(module, EventsModuleEvents::kFullTypeName);
}

}  // namespace QV::Modules::Events
