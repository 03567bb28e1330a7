/*
 * Each Bind call names three interfaces and ends in a single AsSingle, so what is changed through
 * a command interface is seen through its data and listener interfaces.
 */
#include "QV.Modules.Music/Module/qv_music_module_bindings_setup.h"

#include "QV.Modules.Music/Controller/qv_music_controller.h"
#include "QV.Modules.Music/Interactive/qv_interactive_music_controller.h"
#include "engine/di/container.h"

namespace QV::Modules::Music {

void QVMusicModuleBindingsSetup::SetupBindings(engine::Container& container) {
    container.Bind<IQVMusicData, IQVMusicCommand, IQVMusicListener>().To<QVMusicController>().AsSingle();
    container.Bind<IQVInteractiveMusicData, IQVInteractiveMusicCommand, IQVInteractiveMusicListener>()
        .To<QVInteractiveMusicController>()
        .AsSingle();
}

}  // namespace QV::Modules::Music
