/*
 * Registers the module's bindings setup and designer actions under dotted string names; these are
 * plain literals, so renaming a C++ class does not change the name it is registered under.
 */
#include "QV.Modules.Music/register_music_types.h"

#include "QV.Modules.Music/Module/qv_music_module_bindings_setup.h"
#include "QV.Modules.Music/Module/qv_music_module_events.h"
#include "engine/types/type_registry.h"

namespace QV::Modules::Music {

void RegisterMusicTypes(engine::TypeRegistry& registry) {
    const std::string module = "QV.Modules.Music";
    registry.Register<QVMusicModuleBindingsSetup>(module, "QV.Modules.Music.QVMusicModuleBindingsSetup");
    registry.Register<QVMusicModuleEvents>(module, "QV.Modules.Music.QVMusicModuleEvents");
}

}  // namespace QV::Modules::Music
