/*
 * Makes three UI types known to the engine's registry, each under its own kFullTypeName. The
 * abstract QVPopUpView is not among them, although it has such a name.
 */
#include "QV.Modules.UI/register_ui_types.h"

#include "QV.Modules.UI/Module/qv_ui_module_bindings_setup.h"
#include "QV.Modules.UI/Module/ui_module_events.h"
#include "QV.Modules.UI/Views/qv_camera_bridge.h"
#include "engine/types/type_registry.h"

namespace QV::Modules::UI {

void RegisterUITypes(engine::TypeRegistry& registry) {
    const std::string module = "QV.Modules.UI";
    registry.Register<QVUIModuleBindingsSetup>(module, QVUIModuleBindingsSetup::kFullTypeName);
    registry.Register<UIModuleEvents>(module, UIModuleEvents::kFullTypeName);
    registry.Register<QVCameraBridge>(module, QVCameraBridge::kFullTypeName);
}

}  // namespace QV::Modules::UI
