/*
 * Moves and spins an enemy body and turns its contacts into effects, sounds and the end of a run.
 * Awake stores the designer's values, Launch picks a direction, and OnFixedUpdate then keeps that
 * direction while setting the speed again at each step. The speed comes from the shared EnemyData
 * and the number of duplicates, so a spawn or despawn changes the pace of the bodies that remain.
 * Contacts reach the subclass through CollisionEnter2D, while the player is handled by the
 * trigger. Subclasses that override Inject must still call this one, since the shared services are
 * filled here.
 */
#include "game/scripts/Enemy/enemy_base_view.h"

#include <cmath>

#include "QV.Modules.Pools/pools_interfaces.h"
#include "QV.Modules.Sounds/Controller/sound_interfaces.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/timecontrol/motion_recorder_2d.h"
#include "engine/tween/tweens.h"
#include "game/scripts/Constants/tags.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Enemy/Configuration/enemy_interfaces.h"
#include "game/scripts/Game/game_interfaces.h"
#include "game/scripts/Generation/generation_interfaces.h"

namespace MX::Scripts::Enemy {
namespace Tags = Constants::Tags;

namespace {
constexpr float kLaunchSpeed = 5.0f;
constexpr float kBodySpeedFactor = 1.5f;
constexpr float kTabletSpeedFactor = 1.5f;
constexpr float kSpinBoostSeconds = 0.15f;
constexpr float kSpinBoostHoldSeconds = 0.2f;
constexpr engine::Vector3 kPlayerDeathOffset{0.1f, 0.1f, 0.0f};
}  // namespace

// Compares the physical diagonal: 1600 x 1200 pixels at 200 dpi is 8 x 6 inches, diagonal 10, a
// tablet; 1920 x 1080 at 400 dpi is 4.8 x 2.7 inches, diagonal about 5.5, not one.
bool EnemyBaseView::IsTabletScreen(int width, int height, float dpi) {
    if (!std::isfinite(dpi) || dpi <= 0.0f) return false;
    const float w = static_cast<float>(width) / dpi;
    const float h = static_cast<float>(height) / dpi;
    return std::sqrt(w * w + h * h) > kTabletDiagonalInches;
}

void EnemyBaseView::Inject(engine::Injector& in) {
    in.Member(SoundCommand);
    in.Member(GenerationData);
    in.Member(EnemyData);
    in.Member(PoolsCommand);
    in.Member(GameData);
    in.Member(GameCommand);
    in.Member(GameSettings);
    QVView::Inject(in);
}

void EnemyBaseView::Awake() {
    motionRecorder = GetSceneObject().GetComponent<engine::MotionRecorder2D>();
    rig2D = GetSceneObject().GetComponent<engine::Rigidbody2D>();
    // Copied before SwitchTrailState can zero the alphas; that method restores the trail from this
    // copy.
    if (EnemyTrail) defaultTrailAlphaKeys_ = EnemyTrail->colorGradient.AlphaKeys();
    defaultRotationSpeed_ = RotationSpeed;
    isTablet_ = IsTabletOverride.value_or(
        IsTabletScreen(engine::Screen::Width(), engine::Screen::Height(), engine::Screen::Dpi()));
    QVView::Awake();
}

void EnemyBaseView::Launch() {
    if (rig2D) {
        // OnFixedUpdate replaces the length of this velocity, so the draw mainly settles the
        // direction.
        rig2D->SetVelocity(engine::Vector2(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f)) *
                           kLaunchSpeed);
    }
    // Drawn from the engine's seeded source, so that a seeded run replays.
    rotationDirection_ = engine::Random::Value() > 0.5f ? -1 : 1;
}

void EnemyBaseView::OnFixedUpdate() {
    if (!motionRecorder || !motionRecorder->Body() || !rig2D) return;
    // While the recorder rewinds (or holds, at a local time scale of 0) it poses the body.
    if (!motionRecorder->IsRewinding())
        rig2D->SetRotation(rig2D->Rotation() +
                           RotationSpeed * engine::Time::FixedDeltaTime() * static_cast<float>(rotationDirection_));
    // The duplicates plus the main enemy, so the divisor is at least 1.
    const auto bodies = static_cast<float>(GenerationData->GenearatedDublicateEnemies().size() + 1);
    // Enemy speed 10 with two duplicates gives 10 / 3 * 1.5 = 5 for a body, or 7.5 on a tablet.
    float speed = EnemyData->EnemySpeed() / bodies * kBodySpeedFactor;
    if (isTablet_) speed *= kTabletSpeedFactor;
    // Keeps the direction a bounce has left and replaces the length, so collisions cannot slow a
    // body down for good.
    motionRecorder->SetVelocity(motionRecorder->Velocity().Normalized() * speed);
}

// A wall gives an effect and a spin boost, a prison the effect alone, and another enemy a sound.
// Other tags go straight to the subclass hook, which runs in every case.
void EnemyBaseView::OnCollisionEnter2D(const engine::Contact2D& collision) {
    const engine::Vector3 point = collision.FirstPoint();
    if (collision.tag == Tags::Wall) {
        PoolsCommand->Spawn(GameSettings->WallContactPrefab, point);
        BoostSpin();
    } else if (collision.tag == Tags::Prison) {
        PoolsCommand->Spawn(GameSettings->WallContactPrefab, point);
    } else if (collision.tag == Tags::Enemy) {
        SoundCommand->PlaySoundClip(GameSettings->EnemyCollisionSound, false);
    }
    CollisionEnter2D(collision);
}

void EnemyBaseView::BoostSpin() {
    // One boost at a time: a new hit takes over from the spin the last one reached.
    spinTween_.Kill();
    // The boost doubles the speed it finds, not the default: 4 rises to 8 in 0.15 s, while a hit
    // that comes at 6 aims for 12.
    const float rs = RotationSpeed;
    auto write = [this](float v) { RotationSpeed = v; };
    spinTween_ = engine::Tweens::To([rs] { return rs; }, write, rs * 2.0f, kSpinBoostSeconds)
                     .SetTarget(GetSceneObject())
                     .OnComplete([this, rs, write] {
                         // Stored in the same handle, so the Kill of a new hit also ends a return
                         // that is still waiting or under way.
                         spinTween_ =
                             engine::Tweens::To([rs] { return rs; }, write, defaultRotationSpeed_, kSpinBoostSeconds)
                                 .SetDelay(kSpinBoostHoldSeconds)
                                 .SetTarget(GetSceneObject());
                     });
}

void EnemyBaseView::OnTriggerEnter2D(const engine::Contact2D& collision) {
    // Bodies also bounce around outside a run, when touching the player must not end anything.
    if (!GameData->GameIsRunning() || collision.tag != Tags::Player) return;
    if (engine::Camera* camera = engine::Camera::Main()) {
        engine::Tweens::ShakePosition(camera->GetTransform(), 0.5f, engine::Vector3(1.0f, 1.0f, 0.0f), 10, 90.0f, true);
    }
    // The position is read before GamePause or GameOver, because the main enemy's handlers for
    // both send it back to its start.
    PoolsCommand->Spawn(GameSettings->PlayerDeathPrefab, GetTransform().Position() - kPlayerDeathOffset);
    if (GameData->CanShowRevive()) {
        GameCommand->GamePause();
    } else {
        GameCommand->GameOver();
    }
}

void EnemyBaseView::SwitchSpritesState(bool on, std::span<engine::SpriteRenderer* const> sprites) {
    for (engine::SpriteRenderer* sprite : sprites) {
        // Changes the alpha alone, so the renderer stays enabled and the theme's tint is kept;
        // null entries are skipped.
        if (sprite) sprite->color.a = on ? 1.0f : 0.0f;
    }
}

void EnemyBaseView::SwitchSpritesState(bool on) {
    engine::SpriteRenderer* const sprites[] = {EnemySprite.Get(), EnemyBackgroundSprite.Get()};
    SwitchSpritesState(on, sprites);
}

void EnemyBaseView::SwitchTrailState(engine::TrailRenderer* trail, bool on) {
    if (!trail) return;
    // Starts from the stored alphas, not the trail's current ones: after a switch-off those are 0
    // and could not bring the trail back.
    std::vector<engine::GradientAlphaKey> alphaKeys = defaultTrailAlphaKeys_;
    if (on) {
        trail->Clear();
        trail->emitting = true;
    } else {
        trail->emitting = false;
        for (auto& key : alphaKeys) key.alpha = 0.0f;
    }
    // The colour keys are carried over, so a theme colour set meanwhile survives the switch.
    trail->colorGradient = engine::Gradient(trail->colorGradient.ColorKeys(), std::move(alphaKeys));
}

}  // namespace MX::Scripts::Enemy
