/*
 * Ties the three sharing interfaces together in one AsSingle binding, so a share ordered through
 * one is heard by subscribers of another.
 */
#include "QV.Modules.Sharing/Module/qv_sharing_module_bindings_setup.h"

#include "QV.Modules.Sharing/Controller/sharing_controller.h"
#include "engine/di/container.h"

namespace QV::Modules::Sharing {

void QVSharingModuleBindingsSetup::SetupBindings(engine::Container& container) {
    container.Bind<ISharingData, ISharingCommand, ISharingListener>().To<SharingController>().AsSingle();
}

}  // namespace QV::Modules::Sharing
