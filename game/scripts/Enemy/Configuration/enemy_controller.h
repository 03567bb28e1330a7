#pragma once
// Holds the current enemy type and speed for everyone to read; a singleton behind IEnemyData,
// IEnemyCommand and IEnemyListener.

#include "game/scripts/Enemy/Configuration/enemy_interfaces.h"

namespace MX::Scripts::Enemy::Configuration {

class EnemyController final : public IEnemyData, public IEnemyCommand, public IEnemyListener {
public:
    EnemyTypes CurrentEnemyType() const override { return currentEnemyType_; }
    void SetCurrentEnemyType(EnemyTypes type) override { currentEnemyType_ = type; }
    float EnemySpeed() const override { return enemySpeed_; }
    void SetEnemySpeed(float speed) override { enemySpeed_ = speed; }

    void SwitchEnemyVisibility(bool invisible, float switchDuration) override {
        onSwitchEnemyVisiblity_.Emit(invisible, switchDuration);
    }
    engine::Signal<bool, float>& OnSwitchEnemyVisiblity() override { return onSwitchEnemyVisiblity_; }

private:
    EnemyTypes currentEnemyType_ = EnemyTypes::None;
    float enemySpeed_ = 0.0f;
    engine::Signal<bool, float> onSwitchEnemyVisiblity_;
};

}  // namespace MX::Scripts::Enemy::Configuration
