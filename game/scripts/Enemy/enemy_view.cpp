/*
 * Takes the main enemy through menu, run, pause, revive and game over. Init stores the starting
 * values, puts the body in its idle state and then subscribes to the events that drive the rest.
 * Speed passes through the shared EnemyData, which the base reads at each physics step; the idle
 * acceleration tween writes the same value, so it has to be stopped before a run sets its own
 * speed. Most handlers that move the body follow one order: make it inert, return it to the start,
 * restore its look, launch it again. Game over undoes what a mechanic, a fade or the tutorial may
 * have left halfway.
 */
#include "game/scripts/Enemy/enemy_view.h"

#include <cmath>
#include <sstream>

#include "QV.Modules.Pools/pools_interfaces.h"
#include "QV.Modules.Settings/Controller/i_settings_command.h"
#include "QV.Modules.Sounds/Controller/sound_interfaces.h"
#include "QV.Modules.UI/Controller/ui_interfaces.h"
#include "engine/analytics/analytics.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/particle_component.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/timecontrol/local_time_scale.h"
#include "engine/timecontrol/motion_recorder_2d.h"
#include "engine/tween/tweens.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Data/generation_settings_data.h"
#include "game/scripts/Enemy/Configuration/enemy_interfaces.h"
#include "game/scripts/Enemy/Mechanics/i_enemy_control.h"
#include "game/scripts/Game/game_interfaces.h"
#include "game/scripts/Generation/generation_interfaces.h"
#include "game/scripts/Player/player_controller.h"
#include "game/scripts/Themes/themes_interfaces.h"

namespace MX::Scripts::Enemy {
using Configuration::EnemyTypes;

void EnemyView::Inject(engine::Injector& in) {
    in.Member(UIListener);
    in.Member(GameListener);
    in.Member(GenerationListener);
    in.Member(ThemesCommand);
    in.Member(GenerationCommand);
    in.Member(PlayerData);
    in.Member(SettingsCommand);
    in.Member(generationSettingsData);
    // The sounds, pools, game data and settings used throughout this class are filled by the base.
    EnemyBaseView::Inject(in);
}

// The order matters: Load changes the trail's alphas, which LoadDefaults must copy first, and
// events are taken once the body is ready for them.
void EnemyView::Init() {
    LoadDefaults();
    Load();
    Listen();
}

void EnemyView::LoadDefaults() {
    localTime_ = GetSceneObject().GetComponent<engine::LocalTimeScale>();
    // Points into the settings' Enemies list, or is null when the type has no record; the list
    // must not move its elements while this is held.
    currentEnemyContainer_ = RecordOf(EnemyData->CurrentEnemyType());
    defaultPosition_ = GetTransform().Position();
    if (auto* manipulator = Manipulator()) defaultManipulatorStrength_ = manipulator->strength;
    if (EnemyTrail) defaultGradientAlphaKeys_ = EnemyTrail->colorGradient.AlphaKeys();
    isTutorial = !TutorialDone();
    canSwitchTutorialState_ = true;
}

void EnemyView::Load() {
    SwitchMusicModeComponents();
    SetTutorialAreaAlpha(0.0f);
    SwitchSpritesState(true);
    SwitchTrailState(EnemyTrail.Get(), false);
    SetEnemyData(EnemyData->CurrentEnemyType());
    ThemesCommand->SwitchPlayerColor();
    Launch();
    ProcessAcceleration();
}

void EnemyView::Listen() {
    // The class's own Listen() hides the base overload that takes a signal, so these calls name
    // QVView.
    QVView::Listen(UIListener->OnMenuShow(), [this](const QV::Modules::UI::QVMenu& menu) { OnMenuShow(menu); });
    QVView::Listen(GameListener->OnGameStart(), [this] { OnGameStart(); });
    QVView::Listen(GameListener->OnGamePause(), [this] { OnGamePause(); });
    QVView::Listen(GameListener->OnGameRevive(), [this] { OnGameRevive(); });
    QVView::Listen(GameListener->OnGameOver(), [this] { OnGameOver(); });
    QVView::Listen(GenerationListener->OnGenerateNewEnemy(), [this](EnemyTypes type) { OnGenerateNewEnemy(type); });
    QVView::Listen(GenerationListener->OnStartGeneration(), [this] { OnStartGeneration(); });
    QVView::Listen(GenerationListener->OnStopGeneration(), [this] { OnStopGeneration(); });
}

// The first record of a type wins if the list holds two; a type without a record gives null, which
// callers have to check.
const Configuration::EnemyContainer* EnemyView::RecordOf(EnemyTypes type) const {
    for (const auto& record : generationSettingsData->Enemies) {
        if (record.EnemyType == type) return &record;
    }
    return nullptr;
}

void EnemyView::SetEnemyData(EnemyTypes type) {
    const Configuration::EnemyContainer* record = RecordOf(type);
    // A type without a record leaves the sprite, colour, scale and speed as they were.
    if (!record) return;
    // Clears what the rewinder and resizer may have left, so the new type starts at normal time
    // and size.
    if (localTime_) localTime_->SetTimeScale(1.0f);
    GetTransform().SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    if (EnemySprite) EnemySprite->SetSprite(record->EnemySprite);
    ThemesCommand->SwitchEnemyColor(record->EnemyColor);
    // The speed depends on the run's timer, and is kept because the menu later uses half of it.
    defaultSpeed_ = record->GetSpeed(GameData->Timer());
    EnemyData->SetEnemySpeed(defaultSpeed_);
}

void EnemyView::SwitchMusicModeComponents() {
    const bool musicMode = GameData->CurrentGameModeType() == Game::GameModeTypes::MusicMode;
    for (const auto& component : musicModeComponents) {
        if (component) component->SetEnabled(musicMode);
    }
    if (musicModeAnimator) musicModeAnimator->SetEnabled(musicMode);
}

void EnemyView::ProcessAcceleration() {
    // The rise belongs to the idle enemy; in a run it would overwrite the type's own speed.
    if (GameData->GameIsRunning()) return;
    acclerationTween_.Kill();
    acclerationTween_ =
        engine::Tweens::To([] { return kIdleSpeedFrom; }, [this](float speed) { EnemyData->SetEnemySpeed(speed); },
                           kIdleSpeedTo, kIdleRiseSeconds)
            .SetTarget(GetSceneObject());
}

// Gives the first manipulator of the particles, or null without particles or manipulators. The
// pointer goes into a settings list, so it is fetched anew for each use and not stored.
engine::ParticleManipulator* EnemyView::Manipulator() const {
    if (!EnemyBackgroundParticles || EnemyBackgroundParticles->settings.manipulators.empty()) return nullptr;
    return &EnemyBackgroundParticles->settings.manipulators.front();
}

void EnemyView::SetManipulatorStrength(float strength) {
    if (auto* manipulator = Manipulator()) manipulator->strength = strength;
}

void EnemyView::SetTutorialAreaAlpha(float alpha) {
    if (tutoriaArealSpriteRenderer) tutoriaArealSpriteRenderer->color.a = alpha;
}

void EnemyView::SetVisibility(bool isVisible, float duration) {
    isChangingVisibility_ = true;
    // One fade at a time: the newer one takes over from the alpha the last one reached.
    invisibleTween_.Kill();
    engine::SpriteRenderer* sprite = EnemySprite.Get();
    // Read once, before the tween writes the same alpha; without a sprite the fade starts from
    // fully visible.
    const float from = sprite ? sprite->color.a : 1.0f;
    invisibleTween_ = engine::Tweens::To([from] { return from; },
                                         [this](float alpha) {
                                             if (EnemySprite) EnemySprite->color.a = alpha;
                                             if (EnemyBackgroundSprite) EnemyBackgroundSprite->color.a = alpha;
                                             // The trail fades along with both sprites, or it
                                             // would give away an invisible enemy.
                                             SwitchTrailColor(alpha);
                                         },
                                         isVisible ? 1.0f : 0.0f, duration)
                          .SetTarget(GetSceneObject())
                          .OnComplete([this] { isChangingVisibility_ = false; });
}

// Writes one alpha into all keys, except at full visibility, where the stored keys return. With
// stored alphas 1 and 0.5, a fade at 0.3 makes both 0.3, and alpha 1 brings back 1 and 0.5, not 1
// and 1.
void EnemyView::SwitchTrailColor(float alpha) {
    engine::TrailRenderer* trail = EnemyTrail.Get();
    if (!trail) return;
    std::vector<engine::GradientAlphaKey> alphaKeys = defaultGradientAlphaKeys_;
    if (std::abs(alpha - 1.0f) > 1e-5f) {
        alphaKeys = trail->colorGradient.AlphaKeys();
        for (auto& key : alphaKeys) key.alpha = alpha;
    }
    trail->colorGradient = engine::Gradient(trail->colorGradient.ColorKeys(), std::move(alphaKeys));
}

void EnemyView::ResetTrailWidth() {
    if (EnemyTrail) EnemyTrail->widthCurve = Data::SizeContainer{}.TrailCurve;
}

// Sets both the physics body and the transform, so neither keeps the old place. The body is left
// without velocity, so a caller that wants it moving must call Launch afterwards.
void EnemyView::ReturnToStart() {
    if (rig2D) {
        rig2D->SetVelocity(engine::Vector2::Zero());
        rig2D->SetAngularVelocity(0.0f);
        rig2D->SetPosition(defaultPosition_.XY());
    }
    GetTransform().SetPosition(defaultPosition_);
}

void EnemyView::OnMenuShow(const QV::Modules::UI::QVMenu& menu) {
    if (!(menu == GameSettings->GameMenu)) return;
    SwitchMusicModeComponents();
    if (reviveWasShown_) return;  // after a revive the enemy keeps bouncing where it is
    // Simulation is off during the move, so the jump to the start meets no contacts. Turning it on
    // again below also revives a body that OnGameOver left switched off.
    if (rig2D) rig2D->SetSimulated(false);
    ReturnToStart();
    ResetTrailWidth();
    if (rig2D) rig2D->SetSimulated(true);
    // Brings back the sprites and, below, the particles that a game over has hidden.
    SwitchSpritesState(true);
    if (EnemyBackgroundParticles) EnemyBackgroundParticles->Play();
    SwitchTrailState(EnemyTrail.Get(), false);
    // A default speed of 10 gives 5 here; outside a run the idle rise started below then takes
    // over.
    EnemyData->SetEnemySpeed(defaultSpeed_ * 0.5f);
    Launch();
    ProcessAcceleration();
}

void EnemyView::OnGameStart() {
    // Stopped first, or the idle rise would go on overwriting the run speed set below.
    acclerationTween_.Kill();
    if (coll2D) coll2D->SetEnabled(true);
    SwitchTrailState(EnemyTrail.Get(), true);
    // Worked out again from the current timer; without a record the speed stays as it is.
    if (currentEnemyContainer_) EnemyData->SetEnemySpeed(currentEnemyContainer_->GetSpeed(GameData->Timer()));
    isTutorial = !TutorialDone();
    if (isTutorial) tutorialRepeats_ = 0;
}

void EnemyView::OnGamePause() {
    // With the collider off, the jump back to the start cannot touch the player or a wall; it is
    // on again before the launch.
    if (coll2D) coll2D->SetEnabled(false);
    // Ends a rewind under way, which would otherwise go on posing the body from its recording.
    if (localTime_) localTime_->SetTimeScale(1.0f);
    ReturnToStart();
    SwitchSpritesState(true);
    SwitchTrailState(EnemyTrail.Get(), false);
    if (coll2D) coll2D->SetEnabled(true);
    Launch();
    // Has an effect only if the game already counts as not running at this point.
    ProcessAcceleration();
}

void EnemyView::OnGameRevive() {
    if (coll2D) coll2D->SetEnabled(true);
    // Makes the next showing of the game menu leave the enemy where it is; OnGameOver clears the
    // flag for the next run.
    reviveWasShown_ = true;
}

void EnemyView::OnGameOver() {
    // Routines go first, so none of them resumes and changes the state reset below.
    StopAllRoutines();
    isTutorial = false;
    tutorialIsRunning = false;
    canSwitchTutorialState_ = true;
    reviveWasShown_ = false;
    canBecomeInvisible_ = false;
    tempTween_.Kill();
    // Not completed: completing the last resume would finish the tutorial (store it as done and
    // start the generation) for a run that has just ended.
    tutorialTween_.Kill();
    // Completed, unlike the tutorial tween: the fade reaches its final alpha and its callback
    // clears isChangingVisibility_.
    invisibleTween_.Kill(true);
    if (localTime_) localTime_->SetTimeScale(1.0f);
    // A recording kept from the ended run could put the body back on its old path.
    if (motionRecorder) motionRecorder->Reset();
    if (coll2D) coll2D->SetEnabled(true);
    // Spawned before ReturnToStart, so the effect appears where the enemy was and not at its
    // start.
    PoolsCommand->Spawn(GameSettings->EnemyDeathPrefab, GetTransform().Position());
    SetTutorialAreaAlpha(0.0f);
    EnemyData->SetEnemySpeed(0.0f);
    SetVisibility(false, 0.0f);
    // Puts the stored alphas back after the fade; SwitchTrailState below then hides the trail in
    // its own way.
    SwitchTrailColor(1.0f);
    // Hides the sprites directly, whenever the zero-length fade takes its step.
    SwitchSpritesState(false);
    // The motes round the enemy go with it: a hidden enemy leaves none behind the game-over score.
    if (EnemyBackgroundParticles) EnemyBackgroundParticles->Stop(true);
    SwitchTrailState(EnemyTrail.Get(), false);
    // Stays off until the game menu is shown again, so the hidden body neither drifts nor
    // collides.
    if (rig2D) rig2D->SetSimulated(false);
    ReturnToStart();
    SetManipulatorStrength(defaultManipulatorStrength_);
    // Runs in music mode send no event. Elsewhere the score goes out as text, and an enemy without
    // a record is reported as "None".
    if (GameData->CurrentGameModeType() != Game::GameModeTypes::MusicMode) {
        std::ostringstream score;
        score << GameData->Score();
        engine::Analytics::CustomEvent(
            "Game Over",
            {{"Score", score.str()},
             {"Enemy Type", Configuration::EnemyTypeName(currentEnemyContainer_ ? currentEnemyContainer_->EnemyType
                                                                                : EnemyTypes::None)}});
    }
    GameData->SetTutorialIsRunning(false);
}

// Read from the settings at each call, so a tutorial finished in one run is seen at the start of
// the next.
bool EnemyView::TutorialDone() { return SettingsCommand->GetBool(GameSettings->TutorialDoneSetting); }

}  // namespace MX::Scripts::Enemy
