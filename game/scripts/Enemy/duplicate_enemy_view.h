#pragma once
// The pooled duplicate body that the duplicator splits off the main enemy. It moves, bounces
// and ends the run like any enemy body, lives for a random time from DestroyInterval and then
// asks the generation to despawn it; leaving the field it plays DuplicateSound and leaves
// EnemyDeathPrefab behind. Its game-over subscription lasts from spawn to despawn or game
// over, whichever comes first, so that a long run does not pile up subscriptions.

#include <memory>

#include "engine/core/signal.h"
#include "engine/core/vector.h"
#include "game/scripts/Enemy/enemy_base_view.h"

namespace MX::Scripts::Game {
class IGameListener;
}
namespace MX::Scripts::Generation {
class IGenerationCommand;
}

namespace MX::Scripts::Enemy {

class DuplicateEnemyView final : public EnemyBaseView {
public:
    // Designer-set: the lifetime range in seconds (x to y).
    engine::Vector2 DestroyInterval;

    void Inject(engine::Injector& in) override;
    void OnSpawned() override;
    void OnDespawned() override;

protected:
    void CollisionEnter2D(const engine::Contact2D&) override {}

private:
    engine::Routine Lifetime();
    void OnGameOver();

    std::shared_ptr<Game::IGameListener> GameListener;
    std::shared_ptr<Generation::IGenerationCommand> GenerationCommand;
    engine::Connection gameOverConnection_;
};

}  // namespace MX::Scripts::Enemy
