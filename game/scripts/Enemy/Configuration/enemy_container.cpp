/*
 * Computes an enemy type's speed from the run time and reads its record from JSON, rejecting type
 * numbers outside the enumeration.
 */
#include "game/scripts/Enemy/Configuration/enemy_container.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "QV.Core/Values/json_fields.h"
#include "engine/resources/value_json.h"

namespace MX::Scripts::Enemy::Configuration {

float EnemyContainer::GetSpeed(float time) const {
    // Written as a negation so that NaN also takes this branch, along with 0 and negative times;
    // the division below then has a positive divisor.
    if (!(EvolutionTime > 0.0f)) return EnemySpeed.Max;
    // With Min 4, Max 10 and 300 s, time 150 gives t 0.5 and speed 7; time 450 is clamped to t 1
    // and speed 10.
    const float t = std::clamp(time / EvolutionTime, 0.0f, 1.0f);
    return EnemySpeed.Min + (EnemySpeed.Max - EnemySpeed.Min) * t;
}

void from_json(const nlohmann::ordered_json& json, EnemyContainer& container) {
    using QV::Core::ReadField;
    ReadField(json, "Name", container.Name);
    if (json.contains("EnemyType")) {
        const int number = json.at("EnemyType").get<int>();
        // The check takes None and Deciherzer as the lowest and highest numbers, so a type added
        // beyond them needs a new bound here.
        if (number < static_cast<int>(EnemyTypes::None) || number > static_cast<int>(EnemyTypes::Deciherzer)) {
            throw nlohmann::ordered_json::out_of_range::create(401, "no enemy type has the number " + std::to_string(number), &json);
        }
        container.EnemyType = static_cast<EnemyTypes>(number);
    }
    ReadField(json, "EnemyColor", container.EnemyColor);
    ReadField(json, "EnemySprite", container.EnemySprite);
    ReadField(json, "EnemySpeed", container.EnemySpeed);
    ReadField(json, "SpawnSound", container.SpawnSound);
    ReadField(json, "EvolutionTime", container.EvolutionTime);
}

}  // namespace MX::Scripts::Enemy::Configuration
