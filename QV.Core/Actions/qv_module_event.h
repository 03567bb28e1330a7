#pragma once
// A designer-configured action record (on buttons and animation frames): the action class's
// full type name, the action's name and its parameters as JSON text. The class name must
// identify its type on its own: "Type.Full.Name, Module.Name" for classes outside QV.Core.

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "QV.Core/Actions/qv_module_events.h"

namespace QV::Core {

struct QVModuleEvent {
    std::string Module;
    std::string Action;
    std::string Parameters;
    std::shared_ptr<IQVModuleEvents> modulesEvents;  // the action object of the latest invocation

    // Creates the action class (when its name resolves), lets the context root's container
    // inject it, prepares the action and runs it. An unresolvable name runs the object an
    // earlier invocation left, if any; an empty Action creates and injects but runs nothing.
    void Invoke();
};

void from_json(const nlohmann::ordered_json& json, QVModuleEvent& record);

}  // namespace QV::Core
