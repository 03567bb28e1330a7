/*
 * Turns raw draws from a caller's IRandom into angles, coin flips, signs and ranges.
 */
#include "QV.Core/Utils/random_util.h"

namespace QV::Core::RandomUtil {

EngineRNG& Standard() {
    static EngineRNG standard;
    return standard;
}

MicrosoftRNG CreateRNG(std::uint64_t seed) { return MicrosoftRNG(seed); }

MicrosoftRNG CreateRNG() { return MicrosoftRNG(); }

float Angle(IRandom& rng) { return rng.Next() * 360.0f; }

int Pop(IRandom& rng) { return rng.Next(1000) % 2; }

int Sign(IRandom& rng) { return Pop(rng) * 2 - 1; }

bool Bool(IRandom& rng) { return (rng.Next(1000) & 1) != 0; }

// Odds of 0.25 scale to 25000, so draws 0 to 24999 count as true.
bool Bool(IRandom& rng, float oddsOfTrue) { return rng.Next(100000) < static_cast<int>(oddsOfTrue * 100000.0f); }

// 999 divides by 3, so the remainders are equally frequent; 1000 would favour -1.
int Shift(IRandom& rng) { return rng.Next(999) % 3 - 1; }

float Range(IRandom& rng, float max, float min) {
    return static_cast<float>((max - min) * rng.NextDouble() + min);
}

int Range(IRandom& rng, int max, int min) { return rng.Next(min, max); }

}  // namespace QV::Core::RandomUtil
