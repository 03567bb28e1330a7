#include "QV.Core/Utils/engine_rng.h"

#include "engine/core/random.h"

namespace QV::Core {

float EngineRNG::Next() { return engine::Random::Value() * 0.9999f; }

double EngineRNG::NextDouble() { return static_cast<double>(engine::Random::Value()) * 0.99999999; }

int EngineRNG::Next(int size) { return static_cast<int>(size * NextDouble()); }

// The whole value is truncated toward zero, as the other integer picks are (see the header).
int EngineRNG::Next(int low, int high) {
    const double span = static_cast<double>(high) - static_cast<double>(low);
    return static_cast<int>(static_cast<double>(low) + span * NextDouble());
}

}  // namespace QV::Core
