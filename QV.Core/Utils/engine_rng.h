#pragma once
// IRandom over the engine's global random value, so seeding the engine replays it.
// The value may be exactly 1, so it is scaled just below 1 before use.

#include "QV.Core/Utils/i_random.h"

namespace QV::Core {

class EngineRNG final : public IRandom {
public:
    float Next() override;                // value x 0.9999
    double NextDouble() override;         // value x 0.99999999
    int Next(int size) override;          // size x NextDouble(), truncated
    int Next(int low, int high) override; // low + (high - low) x NextDouble(), truncated
};

}  // namespace QV::Core
