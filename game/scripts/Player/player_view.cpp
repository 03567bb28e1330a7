/*
 * Moves the player with the finger and shows or hides it as the game's state changes. Init stores
 * the starting position, trail alphas and particle manipulator strength, which later events
 * restore. In a running game, OnUpdate either puts the player right at the finger or glides it
 * there, and isTouchedPlayer decides which. Touch events, the end of a glide and Detach change
 * that flag.
 */
#include "game/scripts/Player/player_view.h"

#include <cmath>

#include "QV.Modules.GameCenter/Controller/game_center_interfaces.h"
#include "QV.Modules.Settings/Controller/i_settings_command.h"
#include "QV.Modules.UI/Controller/ui_interfaces.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Game/game_interfaces.h"
#include "game/scripts/Input/input_interfaces.h"
#include "game/scripts/Player/player_controller.h"
#include "game/scripts/Themes/themes_interfaces.h"

namespace MX::Scripts::Player {
namespace {

// Touch pressure, where the device reports it, runs from 0 to this.
constexpr float kMaximumPossiblePressure = 1.0f;

// The tolerance grows with the values but does not fall below 1e-6: around 200 it is 0.0002, so
// rounding in large strengths is not taken for a change.
bool Approximately(float a, float b) { return std::abs(a - b) <= 1e-6f * std::max({1.0f, std::abs(a), std::abs(b)}); }

}  // namespace

void PlayerView::Inject(engine::Injector& in) {
    in.Member(themesCommand);
    in.Member(gameData);
    in.Member(inputData);
    in.Member(gameListener);
    in.Member(inputListener);
    in.Member(gameCommand);
    in.Member(playerData);
    in.Member(uiListener);
    in.Member(settingsCommand);
    in.Member(gameCenterData);
    in.Member(gameCenterCommand);
    in.Member(gameSettings);
    QVView::Inject(in);
}

void PlayerView::Init() {
    // Has to come first: SwitchTrail builds the trail from the alpha keys stored here, and would
    // otherwise give it an empty set.
    LoadDefaults();
    SwitchSprites(true);
    SwitchTrail(true);
    Listen();
}

void PlayerView::LoadDefaults() {
    if (PlayerTrail) defaultTrailAlphaKeys = PlayerTrail->colorGradient.AlphaKeys();
    playerData->SetPlayerPosition(GetTransform().Position());
    defaultPosition = GetTransform().Position().XY();
    body_ = GetSceneObject().GetComponent<engine::Rigidbody2D>();
    if (PlayerBackgroundParticles && !PlayerBackgroundParticles->settings.manipulators.empty()) {
        defaultManipulatorStrength = PlayerBackgroundParticles->settings.manipulators.front().strength;
    }
}

void PlayerView::Listen() {
    // Qualified because this class's own Listen() hides the base class's overloads of that name.
    QVView::Listen(gameListener->OnGameStart(), [this] { OnGameStart(); });
    QVView::Listen(gameListener->OnGameRevive(), [this] { OnGameRevive(); });
    QVView::Listen(gameListener->OnGamePause(), [this] { OnGamePause(); });
    QVView::Listen(gameListener->OnGameOver(), [this] { OnGameOver(); });
    QVView::Listen(inputListener->OnTouchDown(), [this](bool touchedPlayer) {
        isTouchedPlayer = touchedPlayer;
        // A glide still running would go on setting the position while the finger holds the
        // player.
        if (touchedPlayer) KillCatchUp();
    });
    QVView::Listen(inputListener->OnTouchUp(), [this] { isTouchedPlayer = false; });
    QVView::Listen(uiListener->OnMenuShow(), [this](const QV::Modules::UI::QVMenu& menu) { OnMenuShow(menu); });
}

void PlayerView::OnUpdate() {
    engine::Transform& transform = GetTransform();
    HoldBody();
    // Published before the early return, so readers have a position outside a run too. The move
    // further down is not in it until the next frame.
    playerData->SetPlayerPosition(transform.Position());
    if (!gameData->GameIsRunning()) return;

    // The score's clock follows the sprite's visibility, and a missing sprite counts as hidden.
    // Looking at the timer first means the commands are sent only when the two disagree.
    const bool visible = PlayerSprite && PlayerSprite->IsVisible();
    if (visible && !gameData->TimerIsRunning()) gameCommand->UnPauseScore();
    if (!visible && gameData->TimerIsRunning()) gameCommand->PauseScore();

    if (isTouchedPlayer) {
        const engine::Vector2 finger = inputData->FingerPosition();
        transform.SetPosition({finger.x, finger.y, 0.0f});
        ApplyPressure();
    } else {
        RestoreManipulator();
        // Without the IsActive check a new glide would start each frame from the current position,
        // and none would run its full time.
        if (!catchUp.IsActive()) StartCatchUp();
    }
}

void PlayerView::HoldBody() {
    // What a hit left of motion would carry the player off the field once no finger holds it.
    if (!body_) return;
    body_->SetVelocity(engine::Vector2::Zero());
    body_->SetAngularVelocity(0.0f);
}

void PlayerView::ApplyPressure() {
    // The mouse (touch 0) reports no pressure.
    if (engine::Input::TouchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.fingerId == engine::kMouseTouchId) return;
    // A reading of 1.3 is cut to 1, so the strength does not exceed kPressureStrength. Below the
    // threshold the default strength applies, so crossing it makes a step, not a gradual rise from
    // zero.
    const float p = std::clamp(touch.pressure / kMaximumPossiblePressure, 0.0f, 1.0f);
    if (p > kPressureThreshold) {
        SetManipulatorStrength(p * kPressureStrength);
    } else {
        RestoreManipulator();
    }
}

void PlayerView::SetManipulatorStrength(float strength) {
    if (PlayerBackgroundParticles && !PlayerBackgroundParticles->settings.manipulators.empty()) {
        PlayerBackgroundParticles->settings.manipulators.front().strength = strength;
    }
}

void PlayerView::RestoreManipulator() {
    if (!PlayerBackgroundParticles || PlayerBackgroundParticles->settings.manipulators.empty()) return;
    float& strength = PlayerBackgroundParticles->settings.manipulators.front().strength;
    // This runs each frame while the player is not held, and writes only when the strength has
    // really moved away from the default.
    if (!Approximately(strength, defaultManipulatorStrength)) strength = defaultManipulatorStrength;
}

void PlayerView::StartCatchUp() {
    // One glide from here to wherever the finger is at each step, so a moving finger is still
    // reached in kCatchUpSeconds.
    const engine::Vector3 from = GetTransform().Position();
    // Shared by the getter and the setter, which both outlive this call, so it cannot be a plain
    // local variable.
    auto progress = std::make_shared<float>(0.0f);
    catchUp = engine::Tweens::To([progress] { return *progress; },
                                 [this, progress, from](float t) {
                                     *progress = t;
                                     const engine::Vector2 finger = inputData->FingerPosition();
                                     const engine::Vector3 to(finger.x, finger.y, 0.0f);
                                     // With a start at x = 0 and the finger at 4, t = 0.5 gives 2;
                                     // if the finger then moves to 6, t = 1 still ends exactly at
                                     // 6.
                                     GetTransform().SetPosition(engine::Vector3::Lerp(from, to, t));
                                 },
                                 1.0f, kCatchUpSeconds)
                  .SetTarget(GetSceneObject())
                  .OnComplete([this] { isTouchedPlayer = true; });
}

void PlayerView::KillCatchUp() {
    catchUp.Kill();
    catchUp = {};
}

// Clears the flag as well as the glide, so the next running frame glides from where the player
// stands instead of jumping to the finger.
void PlayerView::Detach() {
    isTouchedPlayer = false;
    KillCatchUp();
}

void PlayerView::ResetPosition() {
    // Stopped first, or the next glide step would overwrite the position set here.
    KillCatchUp();
    GetTransform().SetPosition({defaultPosition.x, defaultPosition.y, 0.0f});
}

void PlayerView::SwitchSprites(bool on) {
    for (engine::SpriteRenderer* sprite : {PlayerSprite.Get(), PlayerBackgroundSprite.Get()}) {
        // Only the alpha changes, so the sprites keep their colour while hidden.
        if (sprite) sprite->color.a = on ? 1.0f : 0.0f;
    }
}

void PlayerView::SwitchTrail(bool on) {
    if (!PlayerTrail) return;
    // Works on a copy of the stored keys, so hiding the trail does not lose its original alphas.
    // The colour keys are read from the trail as it is now, which keeps a colour set since Init.
    std::vector<engine::GradientAlphaKey> alphaKeys = defaultTrailAlphaKeys;
    if (!on) {
        for (engine::GradientAlphaKey& key : alphaKeys) key.alpha = 0.0f;
    }
    PlayerTrail->colorGradient = engine::Gradient(PlayerTrail->colorGradient.ColorKeys(), std::move(alphaKeys));
}

void PlayerView::OnMenuShow(const QV::Modules::UI::QVMenu& menu) {
    // Other menus leave the player alone; the game menu brings it back whole, at its starting
    // place and with the sprite for the chosen mode.
    if (!(menu == gameSettings->GameMenu)) return;
    if (PlayerSprite) {
        PlayerSprite->SetSprite(gameData->CurrentGameModeType() != Game::GameModeTypes::Endless ? musicModeSprite : normalSprite);
    }
    SwitchSprites(true);
    if (PlayerBackgroundParticles) PlayerBackgroundParticles->Play();
    SwitchTrail(true);
    ResetPosition();
}

void PlayerView::OnGameStart() {
    // Submitted only while the first-run setting is on and the achievement is not yet completed,
    // so later starts do not send it again.
    if (settingsCommand->GetBool(gameSettings->IsFirstRunSetting) &&
        !gameCenterData->AchievementCompleted(gameSettings->TimeToPlayAchievement)) {
        gameCenterCommand->SubmitAchievement(gameSettings->TimeToPlayAchievement, 100.0f);
    }
}

void PlayerView::OnGamePause() {
    // The finger lets go before the reset, so the player stays at its starting place until a
    // running frame starts a new glide.
    Detach();
    SwitchSprites(false);
    SwitchTrail(false);
    ResetPosition();
}

void PlayerView::OnGameRevive() {
    ResetPosition();
    SwitchSprites(true);
    SwitchTrail(true);
    // A revive also counts as finishing the tutorial: its tweens are stopped by their id and the
    // setting is stored.
    engine::Tweens::Kill("Tutorial");
    settingsCommand->SetBool(gameSettings->TutorialDoneSetting, true);
}

// Unlike a pause, this leaves the player where it fell; the game menu or a revive puts it back.
void PlayerView::OnGameOver() {
    Detach();
    SwitchSprites(false);
    // The motes round the body go with it: a hidden player leaves none behind the game-over menu.
    if (PlayerBackgroundParticles) PlayerBackgroundParticles->Stop(true);
    SwitchTrail(false);
}

}  // namespace MX::Scripts::Player
