#pragma once
// The enemy types. Designer data stores them by number.

namespace MX::Scripts::Enemy::Configuration {

enum class EnemyTypes {
    None = 0,        // no type: asks the generation to choose one
    Duplicator = 1,  // splits off short-lived duplicate bodies
    Rocketer = 2,    // fires a salvo of homing rockets
    Invisibler = 3,  // turns invisible at wall contacts
    Resizer = 4,     // changes size and speed
    Rewinder = 5,    // runs its own motion backwards
    Deciherzer = 6,  // the music-mode enemy, driven by the song; never drawn for endless runs
};

// "None", "Duplicator", ...; "Unknown" for a number outside the list.
const char* EnemyTypeName(EnemyTypes type);

}  // namespace MX::Scripts::Enemy::Configuration
