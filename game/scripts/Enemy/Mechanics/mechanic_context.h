#pragma once
// What the spawning mechanics (duplicator, rocketer) act on: the generation settings, the
// enemy's transform, the generation controller and the sounds.

#include <memory>

#include "game/scripts/Enemy/Mechanics/i_enemy_control.h"

namespace engine {
class Transform;
}
namespace QV::Modules::Sounds {
class ISoundCommand;
}
namespace MX::Scripts::Data {
struct GenerationSettingsData;
}
namespace MX::Scripts::Generation {
class IGenerationData;
class IGenerationCommand;
}  // namespace MX::Scripts::Generation

namespace MX::Scripts::Enemy::Mechanics {

struct SpawningMechanicContext {
    std::shared_ptr<Data::GenerationSettingsData> generationSettings;
    engine::Transform* enemyTransform = nullptr;
    std::shared_ptr<Generation::IGenerationData> generationData;
    std::shared_ptr<Generation::IGenerationCommand> generationCommand;
    std::shared_ptr<QV::Modules::Sounds::ISoundCommand> soundCommand;
};

}  // namespace MX::Scripts::Enemy::Mechanics
