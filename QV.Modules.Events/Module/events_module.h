#pragma once
// The events module's asset: the editor's catalogue of event groups and their event names, from
// which designers pick QVEvent keys. Nothing reads it at run time.

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "QV.Core/Modules/qv_module_base.h"

namespace QV::Modules::Events {

// Argument types an editor may offer for an event; no run-time use.
enum class QVEventParameterTypes {
    None = 0,
    Integer = 1,
    Float = 2,
    Double = 3,
    Boolean = 4,
    String = 5,
    Vector2 = 6,
    Vector3 = 7,
    Color = 8,
};

struct EventContainer : QV::Core::QVContainerBase {};

struct EventsGroupContainer : QV::Core::QVContainerBase {
    std::vector<EventContainer> EventContianers;
};

struct EventsModule : QV::Core::QVModuleBase {
    std::vector<EventsGroupContainer> EventsGroupContainers;
};

// Absent members keep their defaults.
void from_json(const nlohmann::ordered_json& json, EventContainer& entry);
void from_json(const nlohmann::ordered_json& json, EventsGroupContainer& entry);
void from_json(const nlohmann::ordered_json& json, EventsModule& module);

}  // namespace QV::Modules::Events
