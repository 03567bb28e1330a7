/*
 * Turns an enemy type into a fixed text label, which the game-over analytics event also sends;
 * each result is a string literal, so callers may keep the pointer and must not free it.
 */
#include "game/scripts/Enemy/Configuration/enemy_types.h"

namespace MX::Scripts::Enemy::Configuration {

const char* EnemyTypeName(EnemyTypes type) {
    switch (type) {
        case EnemyTypes::None: return "None";
        case EnemyTypes::Duplicator: return "Duplicator";
        case EnemyTypes::Rocketer: return "Rocketer";
        case EnemyTypes::Invisibler: return "Invisibler";
        case EnemyTypes::Resizer: return "Resizer";
        case EnemyTypes::Rewinder: return "Rewinder";
        case EnemyTypes::Deciherzer: return "Deciherzer";
    }
    return "Unknown";
}

}  // namespace MX::Scripts::Enemy::Configuration
