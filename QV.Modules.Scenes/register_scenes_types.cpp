/*
 * Makes the scenes set-up and the designer actions creatable by name. ScenesController needs no
 * entry here, since the set-up names it directly as a C++ type.
 */
#include "QV.Modules.Scenes/register_scenes_types.h"

#include "QV.Modules.Scenes/qv_scenes_module_bindings_setup.h"
#include "QV.Modules.Scenes/scenes_module_events.h"
#include "engine/types/type_registry.h"

namespace QV::Modules::Scenes {

void RegisterScenesTypes(engine::TypeRegistry& registry) {
    const std::string module = "QV.Modules.Scenes";
    registry.Register<QVScenesModuleBindingsSetup>(module, "QV.Modules.Scenes.QVScenesModuleBindingsSetup");
    registry.Register<ScenesModuleEvents>(module, "QV.Modules.Scenes.ScenesModuleEvents");
}

}  // namespace QV::Modules::Scenes
