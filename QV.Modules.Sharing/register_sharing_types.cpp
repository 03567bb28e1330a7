/*
 * Enters the sharing module's binding set-up, default model and designer actions in the type
 * registry. All share one module name, and each goes under its class's own kFullTypeName, so that
 * constant is the only place where the name is spelled.
 */
#include "QV.Modules.Sharing/register_sharing_types.h"

#include "QV.Modules.Sharing/Events/sharing_module_events.h"
#include "QV.Modules.Sharing/Model/default_sharing_model.h"
#include "QV.Modules.Sharing/Module/qv_sharing_module_bindings_setup.h"
#include "engine/types/type_registry.h"

namespace QV::Modules::Sharing {

void RegisterSharingTypes(engine::TypeRegistry& registry) {
    const std::string module = "QV.Modules.Sharing";
    registry.Register<QVSharingModuleBindingsSetup>(module, QVSharingModuleBindingsSetup::kFullTypeName);
    registry.Register<DefaultSharingModel>(module, DefaultSharingModel::kFullTypeName);
    registry.Register<SharingModuleEvents>(module, SharingModuleEvents::kFullTypeName);
}

}  // namespace QV::Modules::Sharing
