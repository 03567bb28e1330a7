#pragma once
// The pools' instantiation model, chosen per platform by the module asset, and the default one.

#include "QV.Core/Modules/qv_module_base.h"
#include "engine/core/reflected.h"
#include "engine/scene/object_templates.h"

namespace engine {
class SceneObject;
}

namespace QV::Modules::Pools {

class IPoolsModel : public QV::Core::IQVModel {
public:
    // A new scene object copied from the template, or nullptr when it makes nothing.
    virtual engine::SceneObject* Instantiate(const engine::ObjectTemplate& objectTemplate) = 0;
};

// The engine's plain copy, named "<template>(Clone)".
class DefaultPoolsModel : public engine::Reflected, public IPoolsModel {
public:
    engine::SceneObject* Instantiate(const engine::ObjectTemplate& objectTemplate) override;
};

}  // namespace QV::Modules::Pools
