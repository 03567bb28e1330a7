/*
 * Enters the bindings set-up, the default model and the view in the type registry. The names are
 * written out as text, so renaming a class does not change the name it is registered under.
 */
#include "QV.Modules.Pools/register_pools_types.h"

#include "QV.Modules.Pools/i_pools_model.h"
#include "QV.Modules.Pools/pool_view.h"
#include "QV.Modules.Pools/qv_pools_module_bindings_setup.h"
#include "engine/types/type_registry.h"

namespace QV::Modules::Pools {

void RegisterPoolsTypes(engine::TypeRegistry& registry) {
    const std::string module = "QV.Modules.Pools";
    registry.Register<QVPoolsModuleBindingsSetup>(module, "QV.Modules.Pools.QVPoolsModuleBindingsSetup");
    registry.Register<DefaultPoolsModel>(module, "QV.Modules.Pools.DefaultPoolsModel");
    registry.Register<PoolView>(module, "QV.Modules.Pools.PoolView");
}

}  // namespace QV::Modules::Pools
