#include "QV.Components.UI/register_components_ui_types.h"

#include "QV.Components.UI/Buttons/qv_button.h"
#include "QV.Components.UI/Events/bindable_methods.h"
#include "QV.Components.UI/Toggles/qv_toggle.h"
#include "engine/types/type_registry.h"

namespace QV::Components::UI {

void RegisterComponentsUITypes(engine::TypeRegistry& registry) {
    const std::string module = "QV.Components.UI";
    registry.Register<QVButton>(module, QVButton::kFullTypeName);
    registry.Register<QVToggle>(module, QVToggle::kFullTypeName);

    BindableMethods& methods = BindableMethods::Instance();
    methods.Register<QVButton, bool>(QVButton::kFullTypeName, "Interactable", &QVButton::SetInteractable);
    methods.Register<QVButton>(QVButton::kFullTypeName, "Select", &QVButton::Select);
    methods.Register<QVToggle>(QVToggle::kFullTypeName, "SwitchNext", &QVToggle::SwitchNext);
    methods.Register<QVToggle, int>(QVToggle::kFullTypeName, "SwitchToIndex", &QVToggle::SwitchToIndex);
    methods.Register<QVToggle, bool>(QVToggle::kFullTypeName, "IsOn", &QVToggle::SetIsOn);
    methods.Register<QVToggle, int>(QVToggle::kFullTypeName, "Index", &QVToggle::SetIndex);
}

}  // namespace QV::Components::UI
