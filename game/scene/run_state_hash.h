#pragma once
// A hash of everything a run's future depends on, to show that a seeded run with scripted input
// replays exactly: the player's body, the main enemy (type, speed, position, velocity, size),
// every duplicate body and rocket on the field, the run's flags, clock and score, the time scale
// and the state of the random source. Floats are hashed by their exact bits.

#include <cstdint>

namespace engine {
class World;
}

namespace MX::Scene {

// The world must hold the started "Main" scene.
std::uint64_t RunStateHash(const engine::World& world);

}  // namespace MX::Scene
