#pragma once
// The settings module's designer actions: "Save" and "Delete All", without parameters, run
// against the injected settings command.

#include <memory>

#include "QV.Core/Actions/qv_module_events_base.h"
#include "QV.Modules.Settings/Controller/i_settings_command.h"

namespace QV::Modules::Settings {

class SettingsModuleEvents final : public QV::Core::QVModuleEventsBase {
public:
    static constexpr const char* kFullTypeName = "QV.Modules.Settings.SettingsModuleEvents";

    SettingsModuleEvents();
    void Inject(engine::Injector& in) override;

    std::shared_ptr<ISettingsCommand> SettingsCommand;
};

}  // namespace QV::Modules::Settings
