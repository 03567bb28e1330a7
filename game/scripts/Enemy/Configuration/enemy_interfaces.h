#pragma once
// What the enemy controller offers: the current enemy type and the one shared enemy speed
// (IEnemyData), and a visibility switch with its event (IEnemyCommand, IEnemyListener).
//
// Who writes EnemySpeed: the enemy view at load, at each type switch, at a run's start and
// every frame of an endless run (GetSpeed of the current type at the run clock; not while the
// resizer runs), the tutorial slow-down, the idle rise between runs, game over (0), the resizer
// (each size's speed, 10 at its end) and the music-mode view. Every enemy body divides it
// among the bodies on the field.

#include "engine/core/signal.h"
#include "game/scripts/Enemy/Configuration/enemy_types.h"

namespace MX::Scripts::Enemy::Configuration {

class IEnemyData {
public:
    virtual ~IEnemyData() = default;
    virtual EnemyTypes CurrentEnemyType() const = 0;  // None until the generation picks one
    virtual void SetCurrentEnemyType(EnemyTypes type) = 0;
    virtual float EnemySpeed() const = 0;  // 0 until written
    virtual void SetEnemySpeed(float speed) = 0;
};

class IEnemyCommand {
public:
    virtual ~IEnemyCommand() = default;
    // Raises OnSwitchEnemyVisiblity with the two values.
    virtual void SwitchEnemyVisibility(bool invisible, float switchDuration) = 0;
};

class IEnemyListener {
public:
    virtual ~IEnemyListener() = default;
    // (invisible, switchDuration)
    virtual engine::Signal<bool, float>& OnSwitchEnemyVisiblity() = 0;
};

}  // namespace MX::Scripts::Enemy::Configuration
