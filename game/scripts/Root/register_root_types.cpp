/*
 * Gives the registry two classes under one module name, each with the kFullTypeName its own class
 * declares, so class and name cannot be mismatched here.
 */
#include "game/scripts/Root/register_root_types.h"

#include "game/scripts/Root/context_binder.h"
#include "game/scripts/Root/initialization.h"
#include "engine/types/type_registry.h"

namespace MX::Scripts::Root {

void RegisterRootTypes(engine::TypeRegistry& registry) {
    registry.Register<ContextBinder>("MX.Scripts", ContextBinder::kFullTypeName);
    registry.Register<Initialization>("MX.Scripts", Initialization::kFullTypeName);
}

}  // namespace MX::Scripts::Root
