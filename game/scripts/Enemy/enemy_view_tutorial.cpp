// The main enemy's per-frame work during a run: the tutorial, the speed following the run
// clock, and the invisibler's reappearance near the player.
#include "QV.Modules.Settings/Controller/i_settings_command.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/timecontrol/local_time_scale.h"
#include "engine/tween/tweens.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Data/generation_settings_data.h"
#include "game/scripts/Enemy/Configuration/enemy_container.h"
#include "game/scripts/Enemy/Configuration/enemy_interfaces.h"
#include "game/scripts/Enemy/Mechanics/tween_extension.h"
#include "game/scripts/Enemy/enemy_view.h"
#include "game/scripts/Game/game_interfaces.h"
#include "game/scripts/Generation/generation_interfaces.h"
#include "game/scripts/Player/player_controller.h"

namespace MX::Scripts::Enemy {
using Configuration::EnemyTypes;

namespace {
constexpr float kTutorialAreaAlpha = 0.2f;
// The time for one way only: with the yoyo loop a full blink, there and back, takes 1.4 s.
constexpr float kTutorialAreaBlinkSeconds = 0.7f;
constexpr float kTutorialFreezeSeconds = 0.2f;
constexpr float kTutorialResumeSeconds = 0.6f;
}  // namespace

float EnemyView::DistanceToPlayer() const {
    return engine::Vector2::Distance(GetTransform().Position().XY(), PlayerData->PlayerPosition().XY());
}

void EnemyView::OnLateUpdate() {
    if (!GameData->GameIsRunning()) return;
    if (isTutorial) {
        // While a freeze or resume tween is under way, crossing either distance has no effect
        // until it completes.
        if (!canSwitchTutorialState_) return;
        const float d = DistanceToPlayer();
        // The gap between the two limits keeps the state from flickering: at 7.5 units neither
        // branch runs, so a moving enemy keeps moving and a frozen one stays frozen.
        if (d <= kTutorialFreezeDistance && !tutorialIsRunning) {
            RunTutorial();
        } else if (d >= kTutorialResumeDistance && tutorialIsRunning) {
            ContinueTutorial();
        }
    } else if (currentEnemyContainer_ && GameData->CurrentGameModeType() == Game::GameModeTypes::Endless &&
               currentEnemyContainer_->EnemyType != EnemyTypes::Resizer) {
        EnemyData->SetEnemySpeed(currentEnemyContainer_->GetSpeed(GameData->Timer()));
    }
    if (GameData->CurrentGameModeType() == Game::GameModeTypes::MusicMode && EnemyTrail) {
        // Rebuilt each frame from the current scale: at an x scale of 2 the curve runs from 1.8 to
        // 0.4.
        EnemyTrail->widthCurve = engine::AnimationCurve({{0.0f, GetTransform().LocalScale().x * 0.9f}, {1.0f, 0.4f}});
    }
    // The last check keeps a fade in progress from being started again every frame while the
    // player stays near.
    if (canBecomeInvisible_ && DistanceToPlayer() < generationSettingsData->MinVisibilityDistance &&
        !isChangingVisibility_) {
        SetVisibility(true, kVisibilityFadeSeconds);
    }
}

void EnemyView::RunTutorial() {
    EnemyData->SetEnemySpeed(kTutorialSpeed);
    canSwitchTutorialState_ = false;
    tutorialIsRunning = true;
    GameData->SetTutorialIsRunning(true);
    // Counted at the freeze but compared after the resume: with TutorialRepeats at 3, the third
    // escape ends the tutorial.
    ++tutorialRepeats_;
    // The blink loops without end, so a second one must not be started on top of it.
    if (!tempTween_.IsPlaying() && tutoriaArealSpriteRenderer) {
        engine::SpriteRenderer* area = tutoriaArealSpriteRenderer.Get();
        tempTween_ = engine::Tweens::Fade(
                         *area, [area] { return area->color.a; }, [area](float a) { area->color.a = a; },
                         kTutorialAreaAlpha, kTutorialAreaBlinkSeconds)
                         .SetLoops(-1, engine::LoopType::Yoyo);
    }
    tutorialTween_.Kill();
    engine::LocalTimeScale* localTime = localTime_.Get();
    // Without a time scale there is no tween whose completion would lift the lock, so it is lifted
    // here; otherwise OnLateUpdate would keep returning early and the tutorial would be stuck.
    if (!localTime) {
        canSwitchTutorialState_ = true;
        return;
    }
    tutorialTween_ =
        Mechanics::TweenExtension::TimeScaleTo(*localTime, 0.0f, kTutorialFreezeSeconds).OnComplete([this] {
            canSwitchTutorialState_ = true;
        });
}

void EnemyView::ContinueTutorial() {
    GameData->SetTutorialIsRunning(false);
    canSwitchTutorialState_ = false;
    tutorialTween_.Kill();
    tempTween_.Kill();
    // The killed blink can leave the area at an alpha between its two ends, so it is hidden
    // explicitly.
    SetTutorialAreaAlpha(0.0f);
    // Runs when the resume tween completes, or at once without a time scale. On the last escape
    // the lock stays set, but OnLateUpdate stops reading it once FinishTutorial clears isTutorial.
    auto resumed = [this] {
        if (tutorialRepeats_ >= TutorialRepeats) {
            FinishTutorial();
        } else {
            canSwitchTutorialState_ = true;
            tutorialIsRunning = false;
        }
    };
    engine::LocalTimeScale* localTime = localTime_.Get();
    if (!localTime) {
        resumed();
        return;
    }
    tutorialTween_ =
        Mechanics::TweenExtension::TimeScaleTo(*localTime, 1.0f, kTutorialResumeSeconds).OnComplete(resumed);
}

void EnemyView::FinishTutorial() {
    tempTween_.Kill();
    SettingsCommand->SetBool(GameSettings->TutorialDoneSetting, true);
    // From here OnLateUpdate takes its other branch, where the speed follows the run clock in
    // Endless mode.
    isTutorial = false;
    GenerationCommand->StartGeneration();
    tutorialIsRunning = false;
    GameData->SetTutorialIsRunning(false);
}

}  // namespace MX::Scripts::Enemy
