#pragma once
// The object templates of the playfield: the pooled rocket, duplicate enemy body and effects
// (named as the "Game" pool's entries in PoolsModule.json), the rocket's floating damage
// number, and the builders of the player's and the enemy's bodies and the background dust that
// the Main scene puts on the field. Everything is drawn with the built-in anti-aliased shapes, trails and particles,
// painted in the theme's colours by colour sets.

#include <string>

namespace engine {
class ObjectTemplates;
class SceneObject;
class SpriteRenderer;
class TrailRenderer;
}  // namespace engine
namespace MX::Scripts::Player {
class PlayerView;
}
namespace MX::Scripts::Playfield {
class BackgroundsView;
}

namespace MX::Scene {

// Template names.
inline constexpr const char* kRocketTemplate = "Rocket";
inline constexpr const char* kRocketDamageTextTemplate = "RocketDamageText";
inline constexpr const char* kDuplicateEnemyTemplate = "DuplicateEnemy";
inline constexpr const char* kRocketExplosionTemplate = "RocketExplosion";
inline constexpr const char* kWallContactTemplate = "WallContact";
inline constexpr const char* kEnemyDeathTemplate = "EnemyDeath";
inline constexpr const char* kPlayerDeathTemplate = "PlayerDeath";
inline constexpr const char* kPrisonBreakTemplate = "PrisonBreak";
inline constexpr const char* kNewRecordTemplate = "NewRecord";

void RegisterPlayfieldTemplates(engine::ObjectTemplates& templates);

// The player's body on `object`: tag and layer, a dynamic body only ever teleported (a trigger
// meets a body only when one of the two is dynamic), its sprites, glowing trail and the
// particles its touch pressure pulls.
Scripts::Player::PlayerView& BuildPlayerBody(engine::SceneObject& object);
// An enemy body's physics and look on `object`: the bouncing solid circle, the trigger that
// meets the player, sprites, trail, motion recorder and local time scale. The parts go to the
// body's view.
struct EnemyBodyParts {
    engine::SpriteRenderer* sprite = nullptr;
    engine::SpriteRenderer* background = nullptr;
    engine::TrailRenderer* trail = nullptr;
};
EnemyBodyParts BuildEnemyBody(engine::SceneObject& object);
// The dust drifting behind the play on a child of `object`, whose view pulls it towards
// `attractor` (none: no pull) while a run goes on.
Scripts::Playfield::BackgroundsView& BuildBackgrounds(engine::SceneObject& object, engine::SceneObject* attractor);

}  // namespace MX::Scene
