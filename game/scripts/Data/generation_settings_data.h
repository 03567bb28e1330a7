#pragma once
// The designer's tuning of enemy generation ("GenerationSettingsData"): the enemy types that
// may be generated, mechanic repetitions, pauses, limits, the resizer's sizes and the
// invisibility distance. Read-only at run time, except SizeContainer::TrailCurve (the resizer
// rewrites the curve of each size it picks).
//
// Ranges are 2D vectors (x, y) read as a uniform random draw; an x above y is read as (y, x).

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "QV.Modules.Sounds/Types/qv_sound.h"
#include "engine/core/vector.h"
#include "engine/render/animation_curve.h"
#include "game/scripts/Enemy/Configuration/enemy_container.h"

namespace MX::Scripts::Data {

// One size of the resizer.
struct SizeContainer {
    std::string Name;  // editor label
    float Size = 1.0f;     // uniform scale of the enemy
    float Speed = 10.0f;   // enemy speed while at this size
    engine::AnimationCurve TrailCurve{{0.0f, 0.9f}, {1.0f, 0.4f}};  // trail width over the trail's life
    QV::Modules::Sounds::QVSound SizeSwitchSound;
};

struct GenerationSettingsData {
    std::vector<Enemy::Configuration::EnemyContainer> Enemies;
    engine::Vector2 InternalMechanicsLoops{1.0f, 5.0f};  // repetitions per enemy, ends truncated, both included
    engine::Vector2 GenerationInterval{0.0f, 0.0f};      // seconds between one enemy's last mechanic and the next enemy
    engine::Vector2 InternalGenerationAwait{0.0f, 0.0f}; // seconds before each mechanic repetition
    int MaxEnemies = 3;               // the duplicator makes 1 to MaxEnemies - 1 copies (at least 1)
    int MaxRockets = 15;              // rockets in one salvo
    float RocketsGenerationDelay = 0.2f;  // seconds between rockets of a salvo
    std::vector<SizeContainer> ResizerSizes;
    float DelayBetweenResizing = 2.5f;    // seconds
    float MinVisibilityDistance = 8.0f;   // an invisible enemy reappears when the player is closer (world units)

    // A draw of repetitions: an integer from trunc(low) to trunc(high), both included.
    int DrawMechanicsLoops() const;
    // Draws of seconds, uniform between the ends, both included.
    float DrawGenerationInterval() const;
    float DrawInternalGenerationAwait() const;
};

// Absent members keep their defaults.
void from_json(const nlohmann::ordered_json& json, SizeContainer& size);
void from_json(const nlohmann::ordered_json& json, GenerationSettingsData& data);

}  // namespace MX::Scripts::Data
