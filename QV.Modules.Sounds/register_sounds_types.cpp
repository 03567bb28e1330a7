/*
 * Makes the module's bindings, actions and view known to the type registry. The strings are
 * separate from the C++ names, so renaming a class doesn't change the name it is registered under.
 */
#include "QV.Modules.Sounds/register_sounds_types.h"

#include "QV.Modules.Sounds/Module/qv_sounds_module_bindings_setup.h"
#include "QV.Modules.Sounds/Module/sounds_module_events.h"
#include "QV.Modules.Sounds/Views/sound_clip.h"
#include "engine/types/type_registry.h"

namespace QV::Modules::Sounds {

void RegisterSoundsTypes(engine::TypeRegistry& registry) {
    const std::string module = "QV.Modules.Sounds";
    registry.Register<QVSoundsModuleBindingsSetup>(module, "QV.Modules.Sounds.QVSoundsModuleBindingsSetup");
    registry.Register<SoundsModuleEvents>(module, "QV.Modules.Sounds.SoundsModuleEvents");
    registry.Register<SoundClip>(module, "QV.Modules.Sounds.SoundClip");
}

}  // namespace QV::Modules::Sounds
