#pragma once
// A designer-bound event list: the calls a designer attached to a control's event, run in
// list order each time the control raises it. EngineEvent carries no argument; an event with
// one (bool or int) passes it to its Live calls.
//
//   {"Calls": [{"Target": "Settings/Music", "Type": "MX.Scripts.UI.SettingsMenuView",
//               "Method": "SwitchMusicState", "Mode": "Live"}]}

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "QV.Components.UI/Events/persistent_call.h"
#include "QV.Core/Values/json_fields.h"

namespace QV::Components::UI {

template <typename... Args>
class DesignerEvent {
    static_assert(sizeof...(Args) <= 1, "a designer event passes at most one argument");

public:
    std::vector<PersistentCall> Calls;

    void Invoke(Args... args) {
        const CallArgument live{args...};
        const std::vector<PersistentCall> calls = Calls;  // a call may change this very list
        for (const PersistentCall& call : calls) call.Invoke(live);
    }
};

template <typename... Args>
void from_json(const nlohmann::ordered_json& json, DesignerEvent<Args...>& event) {
    QV::Core::ReadField(json, "Calls", event.Calls);
}

using EngineEvent = DesignerEvent<>;

}  // namespace QV::Components::UI
