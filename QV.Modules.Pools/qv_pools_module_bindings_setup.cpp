/*
 * Makes the three pools interfaces resolve to one shared PoolsController, so queries and spawns
 * work on the same records.
 */
#include "QV.Modules.Pools/qv_pools_module_bindings_setup.h"

#include "QV.Modules.Pools/pools_controller.h"
#include "engine/di/container.h"

namespace QV::Modules::Pools {

void QVPoolsModuleBindingsSetup::SetupBindings(engine::Container& container) {
    container.Bind<IPoolsData, IPoolsCommand, IPoolsListener>().To<PoolsController>().AsSingle();
}

}  // namespace QV::Modules::Pools
