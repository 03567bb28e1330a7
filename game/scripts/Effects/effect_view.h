#pragma once
// A pooled one-shot effect (explosion, wall-contact burst, death). When the pools spawn it,
// it plays its sound and, with AutoDestruct, goes back to its pool once its longest emitter has
// had time to finish (game time). Without AutoDestruct it stays until the game ends (or until
// someone despawns it). With CanInitializeEffect off it is despawned in the spawn call itself.
// Between spawns it holds no subscription and no running routine; a despawn from outside does
// not stop its sound.
//
// The object carries a ParticleEmitter on its root and may carry more particle systems and
// emitters on itself and its descendants.

#include <memory>

#include "QV.Core/Views/qv_view.h"
#include "QV.Modules.Pools/pools_interfaces.h"
#include "QV.Modules.Sounds/Controller/sound_interfaces.h"
#include "engine/core/signal.h"
#include "game/scripts/Game/game_interfaces.h"

namespace MX::Scripts::Effects {

class EffectView : public QV::Core::QVView {
public:
    QV::Modules::Sounds::QVSound effectSound;
    bool CanInitializeEffect = true;
    bool AutoDestruct = true;

    void Inject(engine::Injector& in) override;
    void OnSpawned() override;
    void OnDespawned() override;

    // Seconds the effect lives: the longest of its systems' durations (below 100 s) or, where
    // there is none, its emitters' particle lifetimes, at least 1, plus 2.
    float GetLongestDuration() const;

protected:
    void Init() override;

private:
    void DestroyParticle();
    void OnGameOver();

    std::shared_ptr<QV::Modules::Pools::IPoolsCommand> PoolsCommand;
    std::shared_ptr<Game::IGameListener> GameListener;
    std::shared_ptr<QV::Modules::Sounds::ISoundCommand> SoundCommand;

    float duration = 0.0f;
    QV::Modules::Sounds::PlaybackId soundId;
    bool defaultCollision = false;
    engine::Connection gameOverConnection;
};

}  // namespace MX::Scripts::Effects
