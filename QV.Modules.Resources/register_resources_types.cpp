/*
 * Enters the resources module's set-up and its default model in the type registry. The set-up has
 * the same class name as the recording module's, so the namespace-qualified full name keeps the
 * two entries distinct.
 */
#include "QV.Modules.Resources/register_resources_types.h"

#include "QV.Modules.Resources/qv_recording_module_bindings_setup.h"
#include "QV.Modules.Resources/resources_model.h"
#include "engine/types/type_registry.h"

namespace QV::Modules::Resources {

void RegisterResourcesTypes(engine::TypeRegistry& registry) {
    const std::string module = "QV.Modules.Resources";
    registry.Register<QVRecordingModuleBindingsSetup>(module, QVRecordingModuleBindingsSetup::kFullTypeName);
    registry.Register<DefaultResourcesModel>(module, DefaultResourcesModel::kFullTypeName);
}

}  // namespace QV::Modules::Resources
