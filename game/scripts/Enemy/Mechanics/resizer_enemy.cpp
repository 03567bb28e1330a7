/*
 * Changes the enemy's size in steps, and with it the speed and trail width. StartMechanics takes a
 * record from NextSize, applies it, then waits for the tween and a pause. NextSize remembers what
 * it handed out between runs of the routine, so a cycle can span several of them. StopMechanics
 * undoes the changes through the same scaleTween_ handle, so one scale tween is tracked at a time.
 */
#include "game/scripts/Enemy/Mechanics/resizer_enemy.h"

#include <algorithm>

#include "QV.Core/Utils/qv_extensions_random.h"
#include "QV.Modules.Sounds/Controller/sound_interfaces.h"
#include "engine/core/random.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/tween/wait_for_tween.h"
#include "game/scripts/Enemy/Configuration/enemy_interfaces.h"
#include "game/scripts/Enemy/Mechanics/tween_extension.h"

namespace MX::Scripts::Enemy::Mechanics {

ResizerEnemy::ResizerEnemy(std::shared_ptr<Data::GenerationSettingsData> generationSettings,
                           engine::Transform& enemyTransform, engine::TrailRenderer* enemyTrail,
                           std::shared_ptr<Configuration::IEnemyData> enemyData,
                           std::shared_ptr<QV::Modules::Sounds::ISoundCommand> soundCommand)
    : generationSettings_(std::move(generationSettings)),
      enemyTransform_(enemyTransform),
      enemyTrail_(enemyTrail),
      enemyData_(std::move(enemyData)),
      soundCommand_(std::move(soundCommand)) {}

engine::Routine ResizerEnemy::StartMechanics(QV::Modules::Sounds::QVSound sound) {
    // Kept for StopMechanics, which plays the same sound when the enemy returns to normal.
    defaultSound_ = sound;
    const int loops = engine::Random::Range(1, 3);
    co_await engine::WaitSeconds(generationSettings_->DelayBetweenResizing);
    for (int i = 0; i < loops; ++i) {
        TweenExtension::SafeKill(scaleTween_, true);  // a resize still under way jumps to its end
        // Refers to a record in ResizerSizes or to defaultSize_; it is read before the next wait,
        // so a later NextSize cannot change it halfway through a step.
        const Data::SizeContainer& size = NextSize();
        enemyData_->SetEnemySpeed(size.Speed);
        soundCommand_->PlaySoundClip(size.SizeSwitchSound, false);
        scaleTween_ =
            engine::Tweens::Scale(enemyTransform_, engine::Vector3(size.Size, size.Size, size.Size), kResizeSeconds);
        SetTrailCurve(size.TrailCurve);
        co_await engine::WaitForTween(scaleTween_);
        co_await engine::WaitSeconds(generationSettings_->DelayBetweenResizing);
    }
}

const Data::SizeContainer& ResizerEnemy::NextSize() {
    defaultSize_ = Data::SizeContainer{};
    std::vector<Data::SizeContainer>& sizes = generationSettings_->ResizerSizes;
    if (sizes.empty()) return defaultSize_;
    // Records are compared by address, so two entries with equal values count as two sizes. The
    // stored pointers hold only while ResizerSizes keeps its elements in place.
    const bool allUsed = std::all_of(sizes.begin(), sizes.end(), [this](Data::SizeContainer& size) {
        return std::find(generatedSizes_.begin(), generatedSizes_.end(), &size) != generatedSizes_.end();
    });
    // The new cycle may begin with the size that ended the last one.
    if (allUsed) generatedSizes_.clear();
    std::vector<Data::SizeContainer*> all;
    for (Data::SizeContainer& size : sizes) all.push_back(&size);
    Data::SizeContainer* picked = QV::Core::QVExtensions::PickRandomExcept(all, generatedSizes_);
    if (!picked) return defaultSize_;
    // The width runs from 0.9 to 0.4 of the size: size 2 gives 1.8 at key 0 and 0.8 at key 1.
    picked->TrailCurve = engine::AnimationCurve({{0.0f, picked->Size * 0.9f}, {1.0f, picked->Size * 0.4f}});
    generatedSizes_.push_back(picked);
    return *picked;
}

void ResizerEnemy::StopMechanics(bool force) {
    // Killed without completing, so an unforced return starts from the scale reached so far
    // instead of jumping to the target first.
    TweenExtension::SafeKill(scaleTween_);
    soundCommand_->PlaySoundClip(defaultSound_, false);
    enemyData_->SetEnemySpeed(Data::SizeContainer{}.Speed);
    if (force) {
        enemyTransform_.SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    } else {
        scaleTween_ = engine::Tweens::Scale(enemyTransform_, engine::Vector3(1.0f, 1.0f, 1.0f), kRestoreSeconds);
    }
    SetTrailCurve(Data::SizeContainer{}.TrailCurve);
}

void ResizerEnemy::SetTrailCurve(const engine::AnimationCurve& curve) {
    if (enemyTrail_) enemyTrail_->widthCurve = curve;
}

}  // namespace MX::Scripts::Enemy::Mechanics
