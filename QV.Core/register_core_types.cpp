/*
 * Ties core classes to the full type names they are registered by, all under one module name.
 * QVContextRoot brings its name as a constant; the others are spelled out here and must be kept in
 * step by hand.
 */
#include "QV.Core/register_core_types.h"

#include "QV.Core/Animation/qv_animator_bridge.h"
#include "QV.Core/Reflection/qv_type_utils.h"
#include "QV.Core/Root/qv_context_root.h"
#include "QV.Core/Root/qv_mono_helper.h"

namespace QV::Core {

void RegisterCoreTypes(engine::TypeRegistry& registry) {
    const std::string module(kCoreModule);
    registry.Register<QVContextRoot>(module, QVContextRoot::kFullTypeName);
    registry.Register<QVMonoHelper>(module, "QV.Core.Root.QVMonoHelper");
    registry.Register<QVAnimatorBridge>(module, "QV.Core.Animation.QVAnimatorBridge");
}

}  // namespace QV::Core
