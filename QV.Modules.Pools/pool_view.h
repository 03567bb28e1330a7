#pragma once
// Stamped on every pooled instance when it is made; says where it belongs. Nothing in the
// module reads it back.

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Transform;
}

namespace QV::Modules::Pools {

class PoolView : public engine::Component {
public:
    std::string PoolName;
    std::string PrefabName;
    std::string ObjectName;  // the instance's final name, e.g. "Rocket_2"
    engine::Transform* ObjectTransform = nullptr;
};

}  // namespace QV::Modules::Pools
