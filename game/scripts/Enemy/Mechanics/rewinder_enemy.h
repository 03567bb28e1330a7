#pragma once
// The rewinder: 1 or 2 times, after 1 to 3 s, plays its sound and turns the enemy's local time
// scale from 1 to -1 over 0.3 s (the recorded motion slows, stops and runs backwards), holds
// it for 2 s, turns it back over 0.3 s and waits 3 s. Stopping snaps the time scale to 1 and
// discards the recording, so the enemy does not jump back later.

#include <memory>

#include "QV.Modules.Sounds/Types/playback_id.h"
#include "engine/timecontrol/local_time_scale.h"
#include "engine/timecontrol/motion_recorder_2d.h"
#include "engine/tween/tween.h"
#include "game/scripts/Enemy/Mechanics/i_enemy_control.h"
namespace QV::Modules::Sounds {
class ISoundCommand;
}

namespace MX::Scripts::Enemy::Mechanics {

class RewinderEnemy final : public IEnemyControl {
public:
    RewinderEnemy(engine::LocalTimeScale* localTime, engine::MotionRecorder2D* motionRecorder,
                  std::shared_ptr<QV::Modules::Sounds::ISoundCommand> soundCommand);

    engine::Routine StartMechanics(QV::Modules::Sounds::QVSound sound) override;
    void StopMechanics(bool force) override;

    static constexpr float kTurnSeconds = 0.3f;
    static constexpr float kBackwardsSeconds = 2.0f;
    static constexpr float kForwardSeconds = 3.0f;

private:
    engine::Tween TurnTimeScale(float from, float to);

    engine::Ref<engine::LocalTimeScale> localTime_;
    engine::Ref<engine::MotionRecorder2D> motionRecorder_;
    std::shared_ptr<QV::Modules::Sounds::ISoundCommand> soundCommand_;
    engine::Tween timelerpTween_;
    QV::Modules::Sounds::PlaybackId soundGuid_;
};

}  // namespace MX::Scripts::Enemy::Mechanics
