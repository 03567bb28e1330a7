#pragma once
// The designer's record of one enemy type (listed in GenerationSettingsData.Enemies): its look,
// its sound and its speed over a run.

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "QV.Core/Values/qv_min_max.h"
#include "QV.Modules.Sounds/Types/qv_sound.h"
#include "engine/core/color.h"
#include "game/scripts/Enemy/Configuration/enemy_types.h"

namespace MX::Scripts::Enemy::Configuration {

struct EnemyContainer {
    std::string Name;  // editor label
    EnemyTypes EnemyType = EnemyTypes::Duplicator;
    engine::Color EnemyColor = engine::Color::White();  // sent to the themes while this type is current
    std::string EnemySprite;                            // sprite resource name; empty: none
    QV::Core::QVMinMaxFloat EnemySpeed;                 // Min at the run's start, Max after EvolutionTime
    QV::Modules::Sounds::QVSound SpawnSound;            // handed to the type's mechanic
    float EvolutionTime = 300.0f;                       // seconds of run time from Min to Max

    // Min at time 0 rising linearly to Max at EvolutionTime, then held at Max. An evolution
    // time of 0 or less means no rise at all: Max at every time.
    float GetSpeed(float time) const;
};

// Absent members keep their defaults; EnemyType is stored by number (one outside the
// enumeration raises nlohmann's out_of_range), EnemySprite by name.
void from_json(const nlohmann::ordered_json& json, EnemyContainer& container);

}  // namespace MX::Scripts::Enemy::Configuration
