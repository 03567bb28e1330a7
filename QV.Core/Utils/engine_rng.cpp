#include "QV.Core/Utils/engine_rng.h"

#include "engine/core/random.h"

namespace QV::Core {

float EngineRNG::Next() { return engine::Random::Value() * 0.9999f; }

double EngineRNG::NextDouble() { return static_cast<double>(engine::Random::Value()) * 0.99999999; }

int EngineRNG::Next(int size) { return static_cast<int>(size * NextDouble()); }

// The offset is truncated before adding `low`, so negative ranges stay uniform.
int EngineRNG::Next(int low, int high) {
    const double span = static_cast<double>(high) - static_cast<double>(low);
    return low + static_cast<int>(span * NextDouble());
}

}  // namespace QV::Core
