/*
 * Puts the three scenes interfaces on one shared ScenesController, so requests, queries and events
 * work on the same state.
 */
#include "QV.Modules.Scenes/qv_scenes_module_bindings_setup.h"

#include "QV.Modules.Scenes/scenes_controller.h"
#include "engine/di/container.h"

namespace QV::Modules::Scenes {

void QVScenesModuleBindingsSetup::SetupBindings(engine::Container& container) {
    container.Bind<IScenesData, IScenesCommand, IScenesListener>().To<ScenesController>().AsSingle();
}

}  // namespace QV::Modules::Scenes
