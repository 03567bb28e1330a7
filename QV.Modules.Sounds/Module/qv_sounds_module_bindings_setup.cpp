/*
 * Maps the three sound interfaces to one shared controller, so a playback started through one is
 * visible to queries through another.
 */
#include "QV.Modules.Sounds/Module/qv_sounds_module_bindings_setup.h"

#include "QV.Modules.Sounds/Controller/sound_controller.h"
#include "engine/di/container.h"

namespace QV::Modules::Sounds {

void QVSoundsModuleBindingsSetup::SetupBindings(engine::Container& container) {
    container.Bind<ISoundData, ISoundCommand, ISoundListener>().To<SoundController>().AsSingle();
}

}  // namespace QV::Modules::Sounds
