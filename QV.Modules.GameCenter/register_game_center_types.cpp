/*
 * Makes the module's binding set-up, default model and designer actions known to the type registry
 * by full name.
 */
#include "QV.Modules.GameCenter/register_game_center_types.h"

#include "QV.Modules.GameCenter/Events/game_center_module_events.h"
#include "QV.Modules.GameCenter/Model/default_game_center_model.h"
#include "QV.Modules.GameCenter/Module/qv_game_center_module_bindings_setup.h"
#include "engine/types/type_registry.h"

namespace QV::Modules::GameCenter {

void RegisterGameCenterTypes(engine::TypeRegistry& registry) {
    const std::string module = "QV.Modules.GameCenter";
    registry.Register<QVGameCenterModuleBindingsSetup>(module, QVGameCenterModuleBindingsSetup::kFullTypeName);
    // GameCenterModule::GetModel also names this type directly as its fallback; the registration
    // serves lookup by name.
    registry.Register<DefaultGameCenterModel>(module, DefaultGameCenterModel::kFullTypeName);
    registry.Register<GameCenterModuleEvents>(module, GameCenterModuleEvents::kFullTypeName);
}

}  // namespace QV::Modules::GameCenter
