#pragma once
// The engine's random source, the one the whole game draws from (main thread). Seeded from the
// clock at start, or with InitState (`--seed N`) so that a run can be replayed exactly. The
// framework's generators take their seeds from it (DrawSeed) and take fresh ones whenever it is
// seeded again (Reseeds), so one seed fixes every random draw of a run.

#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(std::uint64_t seed);
    // A seed for another generator, drawn from this one.
    static std::uint64_t DrawSeed();
    // How many times it has been seeded again (InitState, or a reset of the process state).
    static std::uint64_t Reseeds();
    // A value that changes with every draw, read without drawing (state checks of replays).
    static std::uint64_t Fingerprint();
    // Uniform in [0, 1], both ends possible.
    static float Value();
    // Uniform in [min, max], both ends possible (the bounds may come in either order).
    static float Range(float min, float max);
    // Uniform in [min, max); yields min when max <= min.
    static int Range(int min, int max);
};

}  // namespace engine
