#pragma once
// IRandom over a seedable standard generator: the same seed gives the same sequence.

#include <cstdint>
#include <random>

#include "QV.Core/Utils/i_random.h"

namespace QV::Core {

class MicrosoftRNG final : public IRandom {
public:
    MicrosoftRNG();  // seeded from the engine's random source (each one differently)
    explicit MicrosoftRNG(std::uint64_t seed);

    float Next() override;   // NextDouble() narrowed to float, kept below 1
    double NextDouble() override;
    // [0, size); 0 for size 0; std::out_of_range for a negative size.
    int Next(int size) override;
    // [low, high); low when they are equal; std::out_of_range when low > high.
    int Next(int low, int high) override;

private:
    std::mt19937_64 generator_;
};

}  // namespace QV::Core
