/*
 * Puts the service's queries, commands and events on one GameCenterController, so a connection
 * made through the command interface also shows in the other two.
 */
#include "QV.Modules.GameCenter/Module/qv_game_center_module_bindings_setup.h"

#include "QV.Modules.GameCenter/Controller/game_center_controller.h"
#include "engine/di/container.h"

namespace QV::Modules::GameCenter {

void QVGameCenterModuleBindingsSetup::SetupBindings(engine::Container& container) {
    container.Bind<IGameCenterData, IGameCenterCommand, IGameCenterListener>().To<GameCenterController>().AsSingle();
}

}  // namespace QV::Modules::GameCenter
