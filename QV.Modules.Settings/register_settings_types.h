#pragma once

namespace engine {
class TypeRegistry;
}

namespace QV::Modules::Settings {

// Registers the settings module's creatable types under the module "QV.Modules.Settings".
void RegisterSettingsTypes(engine::TypeRegistry& registry);

}  // namespace QV::Modules::Settings
