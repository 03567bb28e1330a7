#pragma once
// The UI module's designer actions: "Show", "Hide", "Show Additive", "Show Additive Hide"
// (menu parameters) and "Show PopUp", "Hide PopUp" (pop-up parameters), each calling the
// matching IUICommand operation. "Show PopUp" passes no title and no body.

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "QV.Core/Actions/qv_module_events_base.h"
#include "QV.Modules.UI/Controller/ui_interfaces.h"

namespace QV::Modules::UI {

struct UIModuleEventParameters {
    QVMenu Menu;
    bool Force = false;
};

struct PopUpUIModuleEventParameters {
    QVPopUp PopUp;
    bool Force = false;
};

void from_json(const nlohmann::ordered_json& json, UIModuleEventParameters& parameters);
void from_json(const nlohmann::ordered_json& json, PopUpUIModuleEventParameters& parameters);

class UIModuleEvents : public QV::Core::QVModuleEventsBase {
public:
    static constexpr const char* kFullTypeName = "QV.Modules.UI.UIModuleEvents";

    UIModuleEvents();
    void Inject(engine::Injector& injector) override;

    std::shared_ptr<IUICommand> UICommand;

private:
    // The command, or nullptr with an error when the action object was never injected.
    IUICommand* Command() const;
};

}  // namespace QV::Modules::UI
