/*
 * Passes the single shared type registry to the core library, which adds its types there.
 */
#include "app/type_registration.h"

#include "QV.Core/register_core_types.h"
#include "engine/types/type_registry.h"

namespace zarvo {

void RegisterAllTypes() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
    QV::Core::RegisterCoreTypes(registry);
}

}  // namespace zarvo
