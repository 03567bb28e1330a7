#pragma once
// One enemy mechanic (duplicator, rocketer, resizer, rewinder). The enemy view makes one when
// its type becomes current and runs StartMechanics as a routine several times per type.

#include "QV.Modules.Sounds/Types/qv_sound.h"
#include "engine/scene/routine.h"

namespace MX::Scripts::Enemy::Mechanics {

class IEnemyControl {
public:
    virtual ~IEnemyControl() = default;
    // One repetition of the mechanic; `sound` is the current type's SpawnSound. The routine
    // may be stopped at any wait (generation stopped), then StopMechanics(true) follows.
    virtual engine::Routine StartMechanics(QV::Modules::Sounds::QVSound sound) = 0;
    // Ends the mechanic: `force` at once (generation stopped), otherwise after its last repetition.
    virtual void StopMechanics(bool force) = 0;
};

}  // namespace MX::Scripts::Enemy::Mechanics
