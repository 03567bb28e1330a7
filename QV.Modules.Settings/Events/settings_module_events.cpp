/*
 * Registers two named actions whose lambdas look up SettingsCommand only when run, so the
 * constructor can add them before Inject fills the pointer.
 */
#include "QV.Modules.Settings/Events/settings_module_events.h"

#include "engine/di/container.h"

namespace QV::Modules::Settings {

SettingsModuleEvents::SettingsModuleEvents() {
    AddAction("Save", [this] { SettingsCommand->Save(); });
    AddAction("Delete All", [this] { SettingsCommand->DeleteAll(); });
}

void SettingsModuleEvents::Inject(engine::Injector& in) { in.Member(SettingsCommand); }

}  // namespace QV::Modules::Settings
