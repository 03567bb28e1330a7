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
    // low + (high - low) x NextDouble(), truncated toward zero. Below zero that rounds up: a
    // negative `low` comes only when the engine's value is exactly 0, a range below zero can
    // give `high`, and a range around zero gives zero twice as often as its neighbours.
    int Next(int low, int high) override;
};

}  // namespace QV::Core
