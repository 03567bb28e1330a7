/*
 * Makes pooled instances by having the current world copy the given template, keeping no state.
 */
#include "QV.Modules.Pools/i_pools_model.h"

#include "engine/scene/world.h"

namespace QV::Modules::Pools {

engine::SceneObject* DefaultPoolsModel::Instantiate(const engine::ObjectTemplate& objectTemplate) {
    return engine::World::Current().Instantiate(objectTemplate);
}

}  // namespace QV::Modules::Pools
