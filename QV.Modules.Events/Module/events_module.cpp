/*
 * Fills the events asset's structures from JSON, one overload per level: the module reads its
 * groups, and a group reads the fields shared by containers and then its own entries.
 */
#include "QV.Modules.Events/Module/events_module.h"

#include <nlohmann/json.hpp>

#include "QV.Core/Values/json_fields.h"

namespace QV::Modules::Events {

using QV::Core::ReadField;

void from_json(const nlohmann::ordered_json& json, EventContainer& entry) { QV::Core::ReadContainerBase(json, entry); }

void from_json(const nlohmann::ordered_json& json, EventsGroupContainer& entry) {
    QV::Core::ReadContainerBase(json, entry);
    // The key is matched literally, so it must stay spelled exactly as in the assets that use it.
    ReadField(json, "EventContianers", entry.EventContianers);
}

void from_json(const nlohmann::ordered_json& json, EventsModule& module) {
    ReadField(json, "EventsGroupContainers", module.EventsGroupContainers);
}

}  // namespace QV::Modules::Events
