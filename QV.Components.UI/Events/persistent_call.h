#pragma once
// One designer-bound call of an event list: a method registered in BindableMethods, called on
// the component of its class on a target object, with no argument, a fixed one, or the
// event's own (live) argument. Designer JSON names the target by its path from a scene root:
//
//   {"Target": "Demo/Panel/Toggle", "Type": "QV.Components.UI.QVToggle", "Method": "IsOn",
//    "Mode": "Fixed", "Argument": true}
//
// A call that cannot run (target gone or not found, method unknown, argument of the wrong
// kind) logs why and is skipped; the other calls of the list still run.

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "QV.Components.UI/Events/bindable_methods.h"
#include "engine/core/enum_names.h"
#include "engine/scene/object.h"

namespace QV::Components::UI {

enum class PersistentCallModes { Void = 0, Fixed = 1, Live = 2 };

struct PersistentCall {
    engine::Ref<engine::SceneObject> Target;
    std::string TargetPath;  // used when Target is unset: "Root/Child/..." in the loaded scenes
    std::string Type;        // the registered class of the called component
    std::string Method;
    PersistentCallModes Mode = PersistentCallModes::Void;
    CallArgument Argument;  // the fixed argument

    // `live` is the event's own argument (none for an event without one).
    void Invoke(const CallArgument& live) const;
};

void from_json(const nlohmann::ordered_json& json, PersistentCall& call);

}  // namespace QV::Components::UI

ZARVO_ENUM_NAMES(QV::Components::UI::PersistentCallModes, {QV::Components::UI::PersistentCallModes::Void, "Void"},
                 {QV::Components::UI::PersistentCallModes::Fixed, "Fixed"},
                 {QV::Components::UI::PersistentCallModes::Live, "Live"});
