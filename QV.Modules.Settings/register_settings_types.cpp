/*
 * Enters the settings module's creatable classes in the type registry under one module name. Each
 * is registered with its own kFullTypeName, so changing that constant also changes the name by
 * which the type is registered.
 */
#include "QV.Modules.Settings/register_settings_types.h"

#include "QV.Modules.Settings/Events/settings_module_events.h"
#include "QV.Modules.Settings/Model/qv_default_settings_model.h"
#include "QV.Modules.Settings/Module/qv_settings_module_bindings_setup.h"
#include "engine/types/type_registry.h"

namespace QV::Modules::Settings {

void RegisterSettingsTypes(engine::TypeRegistry& registry) {
    const std::string module = "QV.Modules.Settings";
    registry.Register<QVSettingsModuleBindingsSetup>(module, QVSettingsModuleBindingsSetup::kFullTypeName);
    registry.Register<QVDefaultSettingsModel>(module, QVDefaultSettingsModel::kFullTypeName);
    registry.Register<SettingsModuleEvents>(module, SettingsModuleEvents::kFullTypeName);
}

}  // namespace QV::Modules::Settings
