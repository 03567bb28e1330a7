#include "QV.Core/Utils/microsoft_rng.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/random.h"

namespace QV::Core {

MicrosoftRNG::MicrosoftRNG() : generator_(engine::Random::DrawSeed()) {}

MicrosoftRNG::MicrosoftRNG(std::uint64_t seed) : generator_(seed) {}

float MicrosoftRNG::Next() {
    // Narrowing a double just below 1 rounds it up to 1.0f, which callers never expect.
    const auto value = static_cast<float>(NextDouble());
    return value < 1.0f ? value : std::nextafter(1.0f, 0.0f);
}

double MicrosoftRNG::NextDouble() {
    // The top 53 bits over 2^53: exactly uniform on [0, 1) and never 1.
    return static_cast<double>(generator_() >> 11) * 0x1.0p-53;
}

int MicrosoftRNG::Next(int size) {
    if (size < 0) throw std::out_of_range("MicrosoftRNG::Next: size must not be negative");
    return Next(0, size);
}

int MicrosoftRNG::Next(int low, int high) {
    if (low > high) throw std::out_of_range("MicrosoftRNG::Next: low must not be above high");
    if (low == high) return low;
    std::uniform_int_distribution<std::int64_t> pick(low, static_cast<std::int64_t>(high) - 1);
    return static_cast<int>(pick(generator_));
}

}  // namespace QV::Core
