#include "QV.Modules.Settings/Module/qv_settings_module_bindings_setup.h"

#include "QV.Modules.Settings/Controller/settings_controller.h"
#include "engine/di/container.h"

namespace QV::Modules::Settings {

void QVSettingsModuleBindingsSetup::SetupBindings(engine::Container& container) {
    container.Bind<ISettingsData, ISettingsCommand>().To<SettingsController>().AsSingle();
    // The run counter must count a start even when nothing asks for the settings during it;
    // the controller needs no other binding, so it can start here.
    container.Resolve<ISettingsData>();
}

}  // namespace QV::Modules::Settings
