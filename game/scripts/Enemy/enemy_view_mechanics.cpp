// The main enemy's generation events and mechanics loop, and the invisibler's mechanic.
#include <algorithm>

#include "QV.Modules.Sounds/Controller/sound_interfaces.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "game/scripts/Constants/tags.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Data/generation_settings_data.h"
#include "game/scripts/Enemy/Configuration/enemy_interfaces.h"
#include "game/scripts/Enemy/Mechanics/duplicator_enemy.h"
#include "game/scripts/Enemy/Mechanics/resizer_enemy.h"
#include "game/scripts/Enemy/Mechanics/rewinder_enemy.h"
#include "game/scripts/Enemy/Mechanics/rocketer_enemy.h"
#include "game/scripts/Enemy/enemy_view.h"
#include "game/scripts/Game/game_interfaces.h"
#include "game/scripts/Generation/generation_interfaces.h"
#include "game/scripts/Player/player_controller.h"

namespace MX::Scripts::Enemy {
using Configuration::EnemyTypes;

namespace {
// A draw outside this range is pulled to the nearest end: 0 gives one pass, 14 gives ten.
constexpr int kMinMechanicsLoops = 1;
constexpr int kMaxMechanicsLoops = 10;
}  // namespace

void EnemyView::OnStartGeneration() {
    // While no record is set, the type comes from EnemyData instead.
    StartMechanicsLoop(currentEnemyContainer_ ? currentEnemyContainer_->EnemyType : EnemyData->CurrentEnemyType());
}

// Swaps the look and the record in every case, but starts a loop only during a run; otherwise
// OnStartGeneration can start it later from the record kept here. A type without a record leaves
// currentEnemyContainer_ null, so its readers check for that.
void EnemyView::OnGenerateNewEnemy(EnemyTypes type) {
    StopAllRoutines();  // the loop that asked for the new type included
    currentEnemyContainer_ = RecordOf(type);
    SetEnemyData(type);
    if (GameData->GameIsRunning()) StartMechanicsLoop(type);
}

void EnemyView::OnStopGeneration() {
    StopAllRoutines();
    StopRoutine(currentMechanicRoutine_);
    SwitchTrailColor(1.0f);
    // The control outlives the loop that made it, so ending the routines is not enough and it is
    // told to stop as well. It is null before the first mechanic and while the invisibler is
    // active.
    if (enemyControl_) enemyControl_->StopMechanics(true);
}

void EnemyView::StartMechanicsLoop(EnemyTypes type) { StartRoutine(MechanicsLoop(type)); }

engine::Routine EnemyView::MechanicsLoop(EnemyTypes type) {
    if (type == EnemyTypes::Deciherzer) co_return;  // the music-mode view drives the enemy
    // Undoes the strength that InvisibilityRoutine may have set for the type before.
    SetManipulatorStrength(defaultManipulatorStrength_);
    SoundCommand->PlaySoundClip(GameSettings->EnemySwitchSound, false);
    const Mechanics::SpawningMechanicContext spawning{generationSettingsData, &GetTransform(), GenerationData,
                                                      GenerationCommand, SoundCommand};
    switch (type) {
        case EnemyTypes::Duplicator:
            enemyControl_ = std::make_shared<Mechanics::DuplicatorEnemy>(spawning);
            break;
        case EnemyTypes::Rocketer:
            enemyControl_ = std::make_shared<Mechanics::RocketerEnemy>(spawning);
            break;
        case EnemyTypes::Resizer:
            enemyControl_ = std::make_shared<Mechanics::ResizerEnemy>(generationSettingsData, GetTransform(),
                                                                      EnemyTrail.Get(), EnemyData, SoundCommand);
            break;
        case EnemyTypes::Rewinder:
            enemyControl_ =
                std::make_shared<Mechanics::RewinderEnemy>(localTime_.Get(), motionRecorder.Get(), SoundCommand);
            break;
        case EnemyTypes::Invisibler:
            // Drops the previous type's control, so that OnStopGeneration does not stop a mechanic
            // that is no longer in play.
            enemyControl_ = nullptr;
            co_await InvisibilityRoutine();  // it ends by asking for the next type, which stops this loop
            co_return;
        default:
            break;  // a type without a mechanic keeps the previous one
    }
    // This copy keeps the control alive across the waits below, even if enemyControl_ is pointed
    // elsewhere meanwhile.
    const std::shared_ptr<Mechanics::IEnemyControl> control = enemyControl_;
    if (!control) co_return;
    // A type without a record plays its mechanic without a sound.
    const QV::Modules::Sounds::QVSound sound =
        currentEnemyContainer_ ? currentEnemyContainer_->SpawnSound : QV::Modules::Sounds::QVSound{};
    const int targetLoops =
        std::clamp(generationSettingsData->DrawMechanicsLoops(), kMinMechanicsLoops, kMaxMechanicsLoops);
    for (int loops = 0; loops < targetLoops; ++loops) {
        // The wait comes before each pass, the first included, and is drawn anew every time.
        co_await engine::WaitSeconds(generationSettingsData->DrawInternalGenerationAwait());
        currentMechanicRoutine_ = StartRoutine(control->StartMechanics(sound));
        // Holds the loop until the pass has ended, so that two passes of one control do not
        // overlap.
        co_await engine::WaitWhile([this] { return currentMechanicRoutine_.IsRunning(); });
    }
    control->StopMechanics(false);
    co_await engine::WaitSeconds(generationSettingsData->DrawGenerationInterval());
    GenerationCommand->GenerateNewEnemy(EnemyTypes::None);
}

// Opens the window in which CollisionEnter2D may hide the enemy. It also covers the drawn
// interval: with a draw of 3 s, wall hits count for 10 + 3 = 13 s.
engine::Routine EnemyView::InvisibilityRoutine() {
    canBecomeInvisible_ = true;
    SetManipulatorStrength(kInvisibleManipulatorStrength);
    co_await engine::WaitSeconds(kInvisibilityWindowSeconds);
    co_await engine::WaitSeconds(generationSettingsData->DrawGenerationInterval());
    // Cleared before the fade back in, so that a wall hit during the fade cannot hide the enemy
    // again.
    canBecomeInvisible_ = false;
    SetVisibility(true, kVisibilityFadeSeconds);
    GenerationCommand->GenerateNewEnemy(EnemyTypes::None);
}

void EnemyView::CollisionEnter2D(const engine::Contact2D& collision) {
    // The null check has to stand before the reads of the record. The distance limit is the one
    // OnLateUpdate uses to bring the enemy back, so a hit closer than that does not start a fade
    // that would have to be reversed at once.
    if (!canBecomeInvisible_ || !GameData->GameIsRunning() || !currentEnemyContainer_ ||
        currentEnemyContainer_->EnemyType != EnemyTypes::Invisibler || collision.tag != Constants::Tags::Wall ||
        DistanceToPlayer() < generationSettingsData->MinVisibilityDistance) {
        return;  // never invisible with the player within sight
    }
    // Already invisible: no sound.
    if (EnemySprite && EnemySprite->color.a > 0.1f)
        SoundCommand->PlaySoundClip(currentEnemyContainer_->SpawnSound, false);
    SetVisibility(false, kVisibilityFadeSeconds);
}

}  // namespace MX::Scripts::Enemy
