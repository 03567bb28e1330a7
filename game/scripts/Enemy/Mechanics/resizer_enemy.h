#pragma once
// The resizer: after DelayBetweenResizing, resizes the enemy 1 or 2 times to sizes drawn from
// ResizerSizes without repetition (a cycle ends once every size was used), each with its own
// speed, sound and trail width, a resize every DelayBetweenResizing. Stopping returns the
// enemy to size 1 and speed 10 (at once when forced, else over 0.5 s).

#include <memory>
#include <vector>

#include "QV.Modules.Sounds/Types/qv_sound.h"
#include "engine/tween/tween.h"
#include "game/scripts/Data/generation_settings_data.h"
#include "game/scripts/Enemy/Mechanics/i_enemy_control.h"

namespace engine {
class Transform;
class TrailRenderer;
}  // namespace engine
namespace QV::Modules::Sounds {
class ISoundCommand;
}
namespace MX::Scripts::Enemy::Configuration {
class IEnemyData;
}

namespace MX::Scripts::Enemy::Mechanics {

class ResizerEnemy final : public IEnemyControl {
public:
    ResizerEnemy(std::shared_ptr<Data::GenerationSettingsData> generationSettings, engine::Transform& enemyTransform,
                 engine::TrailRenderer* enemyTrail, std::shared_ptr<Configuration::IEnemyData> enemyData,
                 std::shared_ptr<QV::Modules::Sounds::ISoundCommand> soundCommand);

    engine::Routine StartMechanics(QV::Modules::Sounds::QVSound sound) override;
    void StopMechanics(bool force) override;

    // The next size: a configured one not used in this cycle (its trail curve rewritten to
    // follow its size); the default record when none is configured.
    const Data::SizeContainer& NextSize();

    static constexpr float kResizeSeconds = 0.3f;
    static constexpr float kRestoreSeconds = 0.5f;

private:
    void SetTrailCurve(const engine::AnimationCurve& curve);

    std::shared_ptr<Data::GenerationSettingsData> generationSettings_;
    engine::Transform& enemyTransform_;
    engine::TrailRenderer* enemyTrail_;
    std::shared_ptr<Configuration::IEnemyData> enemyData_;
    std::shared_ptr<QV::Modules::Sounds::ISoundCommand> soundCommand_;
    std::vector<Data::SizeContainer*> generatedSizes_;  // by identity
    Data::SizeContainer defaultSize_;
    engine::Tween scaleTween_;
    QV::Modules::Sounds::QVSound defaultSound_;
};

}  // namespace MX::Scripts::Enemy::Mechanics
