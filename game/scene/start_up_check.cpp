/*
 * Looks up the type and method names that the scene and the UI module hold as strings, and gathers
 * those that resolve to nothing. One function walks the context roots, the module's menus and
 * pop-ups, the buttons and the toggles, passing each name to a collector that drops the known
 * exceptions. The other runs that walk with the built-in exception list, logs what is left and
 * returns the count, leaving the caller to decide what a failure means.
 */
#include "game/scene/start_up_check.h"

#include <algorithm>

#include "QV.Components.UI/Buttons/qv_button.h"
#include "QV.Components.UI/Events/bindable_methods.h"
#include "QV.Components.UI/Toggles/qv_toggle.h"
#include "QV.Core/Reflection/qv_type_utils.h"
#include "QV.Core/Root/qv_context_root.h"
#include "QV.Modules.UI/Module/ui_module.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/scene/modules_not_built.h"

namespace MX::Scene {
namespace {

using QV::Components::UI::BindableMethods;
using QV::Components::UI::PersistentCall;
using QV::Core::QVTypeUtils;

// Keeps only a view of the exception list, so the list must outlive the check.
class NameCheck {
public:
    explicit NameCheck(std::span<const std::string_view> notBuiltYet) : notBuiltYet_(notBuiltYet) {}

    // An empty name means none and is not checked.
    void Type(const std::string& name, std::string usedBy) {
        if (!name.empty() && !QVTypeUtils::GetType(name)) Report(name, std::move(usedBy));
    }
    void ModuleAction(const std::string& module, std::string usedBy) {
        if (!module.empty() && !QVTypeUtils::GetTypeDirect(module)) Report(module, std::move(usedBy));
    }
    // A miss is reported as type, dot, method, and that joined text is compared with the
    // exceptions. Listing only the class there doesn't excuse its methods.
    void Calls(const std::vector<PersistentCall>& calls, const std::string& owner) {
        for (const PersistentCall& call : calls) {
            if (!BindableMethods::Instance().Find(call.Type, call.Method)) {
                Report(call.Type + "." + call.Method, "a designer-bound call of '" + owner + "'");
            }
        }
    }
    // Moves the list out, so it is called once, after the last check.
    std::vector<UnresolvedName> Take() { return std::move(unresolved_); }

private:
    // Exceptions match by the exact full name. Repeats are kept: a name missing in two places
    // gives two entries, each saying where it is used.
    void Report(const std::string& name, std::string usedBy) {
        if (std::find(notBuiltYet_.begin(), notBuiltYet_.end(), name) != notBuiltYet_.end()) return;
        unresolved_.push_back({name, std::move(usedBy)});
    }

    std::span<const std::string_view> notBuiltYet_;
    std::vector<UnresolvedName> unresolved_;
};

}  // namespace

std::vector<UnresolvedName> FindUnresolvedNames(const engine::World& world, std::span<const std::string_view> notBuiltYet) {
    NameCheck check(notBuiltYet);
    for (const auto* root : world.FindObjectsOfType<QV::Core::QVContextRoot>(true)) {
        for (const auto& setup : root->BindingsSetup) check.Type(setup.BindingSetupTypeName, "binding set-up");
        check.Type(root->initializationScript.scriptTypeName, "initialization script");
    }
    // When no module loads, its views are skipped and nothing is reported for them.
    if (auto ui = engine::Resources::Load<QV::Modules::UI::UIModule>("UIModule")) {
        for (const auto& menu : ui->Menus) check.Type(menu.MenuView.scriptTypeName, "menu view of '" + menu.Name + "'");
        for (const auto& popUp : ui->PopUps) check.Type(popUp.PopUpView.scriptTypeName, "pop-up view of '" + popUp.Name + "'");
    }
    for (const auto* button : world.FindObjectsOfType<QV::Components::UI::QVButton>(true)) {
        const std::string& owner = button->GetSceneObject().Name();
        for (const auto& event : button->Events) {
            check.Calls(event.EngineEvent.Calls, owner);
            check.ModuleAction(event.QVFrameworkEvent.Module, "a framework action of '" + owner + "'");
        }
    }
    for (const auto* toggle : world.FindObjectsOfType<QV::Components::UI::QVToggle>(true)) {
        const std::string& owner = toggle->GetSceneObject().Name();
        check.Calls(toggle->OnSingleSwitchEvent.Calls, owner);
        check.Calls(toggle->OnCustomSwitchEvent.Calls, owner);
    }
    return check.Take();
}

// One line is logged per use, not per distinct name, and the count follows the same rule; zero
// means that every checked name resolved or was excepted.
std::size_t CheckStartUpNames(const engine::World& world) {
    const auto unresolved = FindUnresolvedNames(world, kModulesNotBuiltYet);
    for (const UnresolvedName& name : unresolved) {
        engine::Log::Error("'" + name.name + "' (" + name.usedBy + ") resolves to nothing registered: that part of the game stays off");
    }
    return unresolved.size();
}

}  // namespace MX::Scene
