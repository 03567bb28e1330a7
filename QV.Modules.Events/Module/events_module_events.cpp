/*
 * Turns a designer's configured record into a broadcast on the event hub. The constructor
 * registers the action with its typed parameters, from_json fills them, and Inject supplies the
 * command that the action calls.
 */
#include "QV.Modules.Events/Module/events_module_events.h"

#include <nlohmann/json.hpp>

#include "QV.Core/Errors/null_reference_error.h"
#include "QV.Core/Values/json_fields.h"
#include "engine/di/container.h"

namespace QV::Modules::Events {

void from_json(const nlohmann::ordered_json& json, EventsModuleEventParameters& parameters) {
    QV::Core::ReadField(json, "Event", parameters.Event);
}

EventsModuleEvents::EventsModuleEvents() {
    // The lambda captures this, so EventsCommand is read when the action runs, not at
    // construction, when it is still null.
    AddAction<EventsModuleEventParameters>("Broadcast", [this](const EventsModuleEventParameters& parameters) {
        // Run without a context root, nothing was injected.
        if (!EventsCommand) throw QV::Core::NullReferenceError("EventsModuleEvents has no IEventsCommand to broadcast with");
        EventsCommand->Broadcast(parameters.Event);
    });
}

void EventsModuleEvents::Inject(engine::Injector& in) { in.Member(EventsCommand); }

}  // namespace QV::Modules::Events
