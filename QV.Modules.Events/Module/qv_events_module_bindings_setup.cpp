/*
 * Makes both hub interfaces resolve to one shared EventsController, so broadcasters and listeners
 * meet on the same object.
 */
#include "QV.Modules.Events/Module/qv_events_module_bindings_setup.h"

#include "QV.Modules.Events/Controller/events_controller.h"
#include "engine/di/container.h"

namespace QV::Modules::Events {

void QVEventsModuleBindingsSetup::SetupBindings(engine::Container& container) {
    container.Bind<IEventsListener, IEventsCommand>().To<EventsController>().AsSingle();
}

}  // namespace QV::Modules::Events
