/*
 * Turns designer-configured actions into calls on the UI command service. The constructor binds
 * each action name to a lambda, from_json fills the parameter struct the lambda receives, and
 * Command supplies the service at the moment the action runs. Injection must therefore happen
 * before an action fires, not before the object is built.
 */
#include "QV.Modules.UI/Module/ui_module_events.h"

#include <nlohmann/json.hpp>

#include "QV.Core/Debug/qv_debug.h"
#include "QV.Core/Values/json_fields.h"
#include "engine/di/container.h"

namespace QV::Modules::UI {

// Must stay in the namespace of its parameter type, because nlohmann finds from_json by
// argument-dependent lookup. The key strings are part of the stored data format.
void from_json(const nlohmann::ordered_json& json, UIModuleEventParameters& parameters) {
    QV::Core::ReadField(json, "Menu", parameters.Menu);
    QV::Core::ReadField(json, "Force", parameters.Force);
}

void from_json(const nlohmann::ordered_json& json, PopUpUIModuleEventParameters& parameters) {
    QV::Core::ReadField(json, "PopUp", parameters.PopUp);
    QV::Core::ReadField(json, "Force", parameters.Force);
}

UIModuleEvents::UIModuleEvents() {
    using Menu = UIModuleEventParameters;
    using PopUp = PopUpUIModuleEventParameters;
    // The lambda captures this and fetches the command on each run, so an action bound before
    // Inject still sees the injected service.
    AddAction<Menu>("Show", [this](const Menu& p) {
        if (IUICommand* command = Command()) command->ShowMenu(p.Menu, p.Force);
    });
    AddAction<Menu>("Hide", [this](const Menu& p) {
        if (IUICommand* command = Command()) command->CloseMenu(p.Menu, p.Force);
    });
    AddAction<Menu>("Show Additive", [this](const Menu& p) {
        if (IUICommand* command = Command()) command->ShowAdditiveMenu(p.Menu, p.Force);
    });
    AddAction<Menu>("Show Additive Hide", [this](const Menu& p) {
        if (IUICommand* command = Command()) command->ShowAdditiveHidePreviousMenu(p.Menu, p.Force);
    });
    AddAction<PopUp>("Show PopUp", [this](const PopUp& p) {
        if (IUICommand* command = Command()) command->ShowPopUp(p.PopUp, p.Force, {}, {});
    });
    AddAction<PopUp>("Hide PopUp", [this](const PopUp& p) {
        if (IUICommand* command = Command()) command->HidePopUp(p.PopUp, p.Force);
    });
}

void UIModuleEvents::Inject(engine::Injector& injector) { injector.Member(UICommand); }

// Without a service it logs the error and returns nullptr, so the calling action does nothing.
IUICommand* UIModuleEvents::Command() const {
    if (!UICommand) engine::Log::Error("[QV] - [UI] - The UI action has no UI command to call (no context root?)");
    return UICommand.get();
}

}  // namespace QV::Modules::UI
