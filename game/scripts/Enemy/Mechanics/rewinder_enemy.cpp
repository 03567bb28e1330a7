/*
 * Makes the enemy retrace its motion by driving its local time scale with tweens. The current
 * tween and sound are kept as members, so that StopMechanics can end a repetition at whichever
 * wait the routine was stopped.
 */
#include "game/scripts/Enemy/Mechanics/rewinder_enemy.h"

#include "QV.Modules.Sounds/Controller/sound_interfaces.h"
#include "engine/core/random.h"
#include "engine/timecontrol/local_time_scale.h"
#include "engine/timecontrol/motion_recorder_2d.h"
#include "game/scripts/Enemy/Mechanics/tween_extension.h"

namespace MX::Scripts::Enemy::Mechanics {

RewinderEnemy::RewinderEnemy(engine::LocalTimeScale* localTime, engine::MotionRecorder2D* motionRecorder,
                             std::shared_ptr<QV::Modules::Sounds::ISoundCommand> soundCommand)
    : localTime_(localTime), motionRecorder_(motionRecorder), soundCommand_(std::move(soundCommand)) {}

engine::Routine RewinderEnemy::StartMechanics(QV::Modules::Sounds::QVSound sound) {
    const int loops = engine::Random::Range(1, 3);
    for (int i = 0; i < loops; ++i) {
        co_await engine::WaitSeconds(engine::Random::Range(1.0f, 3.0f));
        soundGuid_ = soundCommand_->PlaySoundClip(sound, false);
        timelerpTween_ = TurnTimeScale(1.0f, -1.0f);
        // Counted from the start of the turn: with 0.3 s spent turning, the scale rests at -1 for
        // about 1.7 s.
        co_await engine::WaitSeconds(kBackwardsSeconds);
        timelerpTween_ = TurnTimeScale(-1.0f, 1.0f);
        co_await engine::WaitSeconds(kForwardSeconds);
    }
}

engine::Tween RewinderEnemy::TurnTimeScale(float from, float to) {
    if (!localTime_) return {};
    // The tween starts from the scale it reads, so the start value is written first.
    localTime_->SetTimeScale(from);
    return TweenExtension::TimeScaleTo(*localTime_, to, kTurnSeconds);
}

void RewinderEnemy::StopMechanics(bool) {
    // The tween goes first, or its next step would overwrite the 1 set below.
    TweenExtension::SafeKill(timelerpTween_);
    if (localTime_) localTime_->SetTimeScale(1.0f);
    if (motionRecorder_) motionRecorder_->Reset();
    soundCommand_->StopSoundClip(soundGuid_);
}

}  // namespace MX::Scripts::Enemy::Mechanics
