/*
 * Enters two recording classes in the type registry, each under the full-name constant the class
 * itself declares, so the registered name and the class cannot drift apart.
 */
#include "QV.Modules.Recording/register_recording_types.h"

#include "QV.Modules.Recording/qv_recording_module_bindings_setup.h"
#include "QV.Modules.Recording/recording_model.h"
#include "engine/types/type_registry.h"

namespace QV::Modules::Recording {

void RegisterRecordingTypes(engine::TypeRegistry& registry) {
    const std::string module = "QV.Modules.Recording";
    registry.Register<QVRecordingModuleBindingsSetup>(module, QVRecordingModuleBindingsSetup::kFullTypeName);
    registry.Register<DefaultRecordingModel>(module, DefaultRecordingModel::kFullTypeName);
}

}  // namespace QV::Modules::Recording
