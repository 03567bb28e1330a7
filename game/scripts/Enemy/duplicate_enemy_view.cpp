/*
 * Runs the life of a pooled body: spawning launches it and starts a random timer, and the timer's
 * end asks the generation to remove it. A game over stops the timer, so the body no longer asks
 * for its own removal.
 */
#include "game/scripts/Enemy/duplicate_enemy_view.h"

#include "QV.Modules.Pools/pools_interfaces.h"
#include "QV.Modules.Sounds/Controller/sound_interfaces.h"
#include "engine/core/random.h"
#include "engine/render/trail_renderer.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Game/game_interfaces.h"
#include "game/scripts/Generation/generation_interfaces.h"

namespace MX::Scripts::Enemy {

void DuplicateEnemyView::Inject(engine::Injector& in) {
    in.Member(GameListener);
    in.Member(GenerationCommand);
    EnemyBaseView::Inject(in);
}

void DuplicateEnemyView::OnSpawned() {
    if (EnemyTrail) {
        // A reused body may still hold the trail of its last life, which would draw a streak from
        // the old place to the new one.
        EnemyTrail->Clear();
        EnemyTrail->emitting = true;
    }
    Launch();
    StartRoutine(Lifetime());
    gameOverConnection_ = GameListener->OnGameOver().Connect([this] { OnGameOver(); });
}

engine::Routine DuplicateEnemyView::Lifetime() {
    co_await engine::WaitSeconds(engine::Random::Range(DestroyInterval.x, DestroyInterval.y));
    GenerationCommand->DestroyDublicateEnemy(&GetTransform());
}

void DuplicateEnemyView::OnGameOver() {
    gameOverConnection_.Disconnect();
    StopAllRoutines();
}

void DuplicateEnemyView::OnDespawned() {
    // Covers a body whose timer ended before a game over; the next spawn connects anew.
    gameOverConnection_.Disconnect();
    SoundCommand->PlaySoundClip(GameSettings->DuplicateSound, false);
    PoolsCommand->Spawn(GameSettings->EnemyDeathPrefab, GetTransform().Position());
    if (EnemyTrail) EnemyTrail->emitting = false;
}

}  // namespace MX::Scripts::Enemy
