#pragma once
// The rocketer: fires a salvo of MaxRockets homing rockets, one every RocketsGenerationDelay
// seconds, with a looping launch sound, then waits until every rocket has hit something. The
// salvo flag lives in the generation controller, so two salvos never overlap: a start while
// one is under way ends at once.

#include "QV.Modules.Sounds/Types/playback_id.h"
#include "engine/tween/tween.h"
#include "game/scripts/Enemy/Mechanics/mechanic_context.h"

namespace MX::Scripts::Enemy::Mechanics {

class RocketerEnemy final : public IEnemyControl {
public:
    explicit RocketerEnemy(SpawningMechanicContext context) : context_(std::move(context)) {}
    // The pending start of the sound loop refers to this object.
    ~RocketerEnemy() override { soundLoopTween_.Kill(); }

    engine::Routine StartMechanics(QV::Modules::Sounds::QVSound sound) override;
    // Cancels the sound loop (started or pending) and clears the salvo flag.
    void StopMechanics(bool force) override;

    static constexpr float kPauseAfterSalvo = 0.5f;

private:
    void StopSoundLoop();

    SpawningMechanicContext context_;
    QV::Modules::Sounds::PlaybackId id_;
    engine::Tween soundLoopTween_;
};

}  // namespace MX::Scripts::Enemy::Mechanics
