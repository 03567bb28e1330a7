#pragma once
// The engine's global random generator (main thread). Seedable so a headless run can be
// replayed exactly; the game's determinism test depends on it.

#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(std::uint64_t seed);
    // Uniform in [0, 1], both ends possible.
    static float Value();
    // Uniform in [min, max], both ends possible (the bounds may come in either order).
    static float Range(float min, float max);
    // Uniform in [min, max); yields min when max <= min.
    static int Range(int min, int max);
};

}  // namespace engine
