/*
 * Launches rockets from wherever the enemy is at that moment, with a looping sound beside them.
 * The shared flag is raised before the first wait and lowered both at the normal end and in
 * StopMechanics, so that a stopped salvo does not block the next one.
 */
#include "game/scripts/Enemy/Mechanics/rocketer_enemy.h"

#include "QV.Modules.Sounds/Controller/sound_interfaces.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "game/scripts/Data/generation_settings_data.h"
#include "game/scripts/Enemy/Mechanics/tween_extension.h"
#include "game/scripts/Generation/generation_interfaces.h"

namespace MX::Scripts::Enemy::Mechanics {

engine::Routine RocketerEnemy::StartMechanics(QV::Modules::Sounds::QVSound sound) {
    if (context_.generationData->IsGeneratingRockets()) co_return;
    context_.generationData->SetIsGeneratingRockets(true);
    const float delay = context_.generationSettings->RocketsGenerationDelay;
    // The loop starts one delay in, about when the first rocket leaves; the timer ignores the
    // global time scale.
    soundLoopTween_ = engine::Tweens::DelayedCall(delay, [this, sound] {
                          id_ = context_.soundCommand->PlaySoundClip(sound, true);
                      }).SetUnscaled(true);
    for (int i = 0; i < context_.generationSettings->MaxRockets; ++i) {
        co_await engine::WaitSeconds(delay);
        context_.generationCommand->CreateRocket(context_.enemyTransform->Position());
    }
    co_await engine::WaitUntil([this] { return context_.generationData->GeneratedRockets().empty(); });
    StopSoundLoop();
    context_.generationData->SetIsGeneratingRockets(false);
    co_await engine::WaitSeconds(kPauseAfterSalvo);
}

void RocketerEnemy::StopMechanics(bool) {
    // A pending start is cancelled before the loop is stopped, or it could begin the sound after
    // the stop.
    TweenExtension::SafeKill(soundLoopTween_);
    StopSoundLoop();
    context_.generationData->SetIsGeneratingRockets(false);
}

void RocketerEnemy::StopSoundLoop() {
    context_.soundCommand->StopSoundClip(id_);
    // Forgets the ended playback, so a second stop does not name it again.
    id_ = {};
}

}  // namespace MX::Scripts::Enemy::Mechanics
