/*
 * Makes the three recording interfaces resolve to one shared RecordingController, whichever of
 * them is asked for.
 */
#include "QV.Modules.Recording/qv_recording_module_bindings_setup.h"

#include "QV.Modules.Recording/recording_controller.h"
#include "engine/di/container.h"

namespace QV::Modules::Recording {

void QVRecordingModuleBindingsSetup::SetupBindings(engine::Container& container) {
    container.Bind<IRecordingData, IRecordingCommand, IRecordingListener>().To<RecordingController>().AsSingle();
}

}  // namespace QV::Modules::Recording
