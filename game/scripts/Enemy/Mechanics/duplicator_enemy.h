#pragma once
// The duplicator: splits 1 to MaxEnemies - 1 copies (at least one) off the enemy, one every
// 2.5 to 5 s, then waits until every copy has expired. Stopping does nothing: the copies
// expire by themselves or go when the generation stops.

#include <memory>

#include "game/scripts/Enemy/Mechanics/mechanic_context.h"

namespace MX::Scripts::Enemy::Mechanics {

class DuplicatorEnemy final : public IEnemyControl {
public:
    explicit DuplicatorEnemy(SpawningMechanicContext context) : context_(std::move(context)) {}

    engine::Routine StartMechanics(QV::Modules::Sounds::QVSound sound) override;
    void StopMechanics(bool) override {}

    static constexpr float kMinCopyInterval = 2.5f;
    static constexpr float kMaxCopyInterval = 5.0f;

private:
    SpawningMechanicContext context_;
};

}  // namespace MX::Scripts::Enemy::Mechanics
