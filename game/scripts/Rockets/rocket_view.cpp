/*
 * Flies one pooled rocket from spawn to despawn. OnSpawned resets the body and the looks, gives
 * the launch push and starts the Detection routine, which steers frame by frame until EndDetection
 * hands the rocket back to physics. Both contact callbacks meet in Hit, and a hit that ends the
 * flight asks the generation command to remove the rocket; OnDespawned then does the clearing up.
 * The flying flag ties these together and must be set at spawn for a hit to count.
 */
#include "game/scripts/Rockets/rocket_view.h"

#include <cmath>
#include <numbers>

#include "QV.Modules.Pools/pools_interfaces.h"
#include "QV.Modules.Sounds/Controller/sound_interfaces.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/scripts/Constants/tags.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Effects/rocket_damage_text_view.h"
#include "game/scripts/Game/game_interfaces.h"
#include "game/scripts/Generation/generation_interfaces.h"
#include "game/scripts/Player/player_controller.h"
#include "game/scripts/Themes/themes_interfaces.h"

namespace MX::Scripts::Rockets {
namespace {

// Steps towards the target without passing it: from (0, 0) to (10, 0) with 0.375 gives (0.375, 0),
// and a target nearer than the step is returned itself. The zero test prevents a division by zero
// should maxDistance be negative.
engine::Vector2 MoveTowards(engine::Vector2 from, engine::Vector2 to, float maxDistance) {
    const engine::Vector2 d = to - from;
    const float length = d.Magnitude();
    if (length <= maxDistance || length == 0.0f) return to;
    return from + d * (maxDistance / length);
}

// Negating x, y and z inverts a rotation only at unit length, hence the normalising first.
engine::Quaternion Inverse(engine::Quaternion q) {
    const engine::Quaternion n = q.Normalized();
    return {-n.x, -n.y, -n.z, n.w};
}

}  // namespace

void RocketView::Inject(engine::Injector& in) {
    in.Member(PlayerData);
    in.Member(GenerationCommand);
    in.Member(ThemesData);
    in.Member(PoolsCommand);
    in.Member(GameData);
    in.Member(SoundCommand);
    in.Member(gameSettings);
    QVView::Inject(in);
}

void RocketView::Init() { rig2D = GetSceneObject().GetComponent<engine::Rigidbody2D>(); }

void RocketView::OnSpawned() {
    flying = true;
    homing = false;
    if (engine::Rigidbody2D* body = rig2D.Get()) {
        // A rocket despawned while homing was left kinematic: every flight starts dynamic.
        body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        body->SetVelocity(engine::Vector2::Zero());
        body->SetAngularVelocity(0.0f);
    }
    SoundCommand->PlaySoundClip(gameSettings->RocketSpawnSound, false);
    if (RocketTail) {
        // Cleared before emitting again, so no streak joins the last flight's end to the new
        // launch point.
        RocketTail->Clear();
        RocketTail->emitting = true;
    }
    const Themes::ThemeContainer& theme = ThemesData->CurrentTheme();
    if (RocketSprite) RocketSprite->color = theme.EnemyColor;
    if (RocketBackgroundSprite) RocketBackgroundSprite->color = theme.BackgroundColor;
    TurnToPlayer();
    if (engine::Rigidbody2D* body = rig2D.Get()) {
        // The push is the whole vector to the player, not a unit one, so it grows with distance: a
        // player 8 units away gives an impulse of 8.
        body->AddForce(PlayerData->PlayerPosition().XY() - GetTransform().Position().XY(), engine::ForceMode2D::Impulse);
    }
    detection = StartRoutine(Detection());
}

void RocketView::TurnToPlayer() {
    engine::SceneObject* holder = SpritesHolder.Get();
    if (!holder) return;
    const engine::Vector2 d = PlayerData->PlayerPosition().XY() - GetTransform().Position().XY();
    // The sprites point up when unrotated, while atan2 measures from the x axis: a player straight
    // above gives 90 - 90 = 0, one to the right gives -90.
    const float degrees = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float> - 90.0f;
    const engine::Transform* parent = holder->GetTransform().Parent();
    const engine::Quaternion parentRotation = parent ? parent->Rotation() : engine::Quaternion::Identity();
    // Undoing the parent's rotation keeps the facing right in world axes: with the parent turned
    // 30 degrees and -90 wanted, the local angle is -120.
    holder->GetTransform().SetLocalRotation(Inverse(parentRotation) * engine::Quaternion::Euler(0.0f, 0.0f, degrees));
}

engine::Routine RocketView::Detection() {
    co_await engine::WaitSeconds{kLaunchSeconds};
    engine::Rigidbody2D* body = rig2D.Get();
    if (!body) co_return;
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    homing = true;
    for (;;) {
        const engine::Vector2 rocket = GetTransform().Position().XY();
        const engine::Vector2 player = PlayerData->PlayerPosition().XY();
        // Tested before the first move, so a rocket already within range when homing begins goes
        // straight to its coast.
        if (engine::Vector2::Distance(rocket, player) <= DisableDetectionDistance) {
            EndDetection();
            co_return;
        }
        // Scaled by frame time to keep the speed even: at 60 frames a second and the default
        // MoveSpeed, a step is 15 * 1.5 / 60 = 0.375 units.
        body->MovePosition(MoveTowards(rocket, player, engine::Time::DeltaTime() * MoveSpeed * kSpeedFactor));
        TurnToPlayer();
        co_await engine::NextFrame{};
    }
}

void RocketView::EndDetection() {
    homing = false;
    engine::Rigidbody2D* body = rig2D.Get();
    if (!body) return;
    // The body turns dynamic before the push, since an impulse does not move a kinematic one.
    // Zeroing the velocity and normalising the way make the coasting speed independent of the
    // homing speed and the distance left.
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    body->SetVelocity(engine::Vector2::Zero());
    body->SetAngularVelocity(0.0f);
    // In world axes: the body may have been turned by a contact, the way to the player has not.
    const engine::Vector2 way = PlayerData->PlayerPosition().XY() - GetTransform().Position().XY();
    body->AddForce(way.Normalized() * AccelerationSpeed, engine::ForceMode2D::Impulse);
}

void RocketView::Hit(const std::string& tag) {
    // Contacts with any tag other than the player's or a wall's fall through both branches below,
    // and the flight goes on.
    if (!flying) return;
    if (tag == Constants::Tags::Player) {
        SoundCommand->PlaySoundClip(gameSettings->RocketDamageSound, false);
        const float damage = GameData->Score() / 10.0f;
        if (engine::SceneObject* label =
                engine::World::Current().Instantiate(RocketDamageText, GetTransform().Position(), engine::Quaternion::Identity())) {
            if (auto* text = label->GetComponent<Effects::RocketDamageTextView>()) text->SetDamage(damage);
        }
        // Outside the label's check, so the time is taken even when no damage text could be made.
        // A score of 50 turns a timer of 12 into 7.
        GameData->SetTimer(GameData->Timer() - damage);
        Destroy();
    } else if (tag == Constants::Tags::Wall) {
        SoundCommand->PlaySoundClip(gameSettings->RocketDestroySound, false);
        Destroy();
    }
}

void RocketView::Destroy() {
    // Cleared before the request, so a contact arriving while the rocket is being removed is
    // ignored.
    flying = false;
    GenerationCommand->DestroyRocket(&GetTransform());
}

void RocketView::OnDespawned() {
    // Repeated here because a despawn can also come without a hit.
    flying = false;
    homing = false;
    // Otherwise the homing loop could go on steering a rocket that is back in the pool.
    StopRoutine(detection);
    PoolsCommand->Spawn(gameSettings->RocketExplosionPrefab, GetTransform().Position());
    if (RocketTail) RocketTail->emitting = false;
}

}  // namespace MX::Scripts::Rockets
