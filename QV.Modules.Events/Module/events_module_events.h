#pragma once
// The events module's designer actions: "Broadcast" sends a configured event without arguments.

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "QV.Core/Actions/qv_module_events_base.h"
#include "QV.Modules.Events/Controller/i_events_command.h"
#include "QV.Modules.Events/Types/qv_event.h"

namespace QV::Modules::Events {

struct EventsModuleEventParameters {
    QVEvent Event;
};

// {"Event": {"name": "group/event", "names": [...]}}; an absent Event stays none.
void from_json(const nlohmann::ordered_json& json, EventsModuleEventParameters& parameters);

class EventsModuleEvents : public QV::Core::QVModuleEventsBase {
public:
    static constexpr const char* kFullTypeName = "QV.Modules.Events.EventsModuleEvents";

    std::shared_ptr<IEventsCommand> EventsCommand;

    EventsModuleEvents();
    void Inject(engine::Injector& in) override;
};

}  // namespace QV::Modules::Events
