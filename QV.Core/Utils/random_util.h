#pragma once
// Small random helpers over any IRandom. Integer ranges exclude their upper end.

#include <cstdint>

#include "QV.Core/Utils/engine_rng.h"
#include "QV.Core/Utils/microsoft_rng.h"

namespace QV::Core::RandomUtil {

// The shared generator over the engine's random value.
EngineRNG& Standard();
MicrosoftRNG CreateRNG(std::uint64_t seed);
MicrosoftRNG CreateRNG();  // seeded from the engine's random source

float Angle(IRandom& rng);  // degrees in [0, 360)
int Pop(IRandom& rng);      // 0 or 1
int Sign(IRandom& rng);     // -1 or +1
bool Bool(IRandom& rng);
bool Bool(IRandom& rng, float oddsOfTrue);  // true with probability oddsOfTrue (0..1)
int Shift(IRandom& rng);    // -1, 0 or +1
// Note the order of the bounds: [min, max) for both forms.
float Range(IRandom& rng, float max, float min);
int Range(IRandom& rng, int max, int min);

}  // namespace QV::Core::RandomUtil
