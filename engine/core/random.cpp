#include "engine/core/random.h"

#include <atomic>
#include <chrono>
#include <random>

#include "engine/core/process_state.h"

namespace engine {
namespace {

std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

std::mt19937_64& Generator() {
    static std::mt19937_64 generator(ClockSeed());
    return generator;
}

std::atomic<std::uint64_t> reseeds{0};

// As at start: seeded from the clock. It counts as a reseed, so the generators that follow
// this one leave a seeded sequence too.
const ProcessState kRandomState{[] { Random::InitState(ClockSeed()); }};

}  // namespace

void Random::InitState(std::uint64_t seed) {
    Generator().seed(seed);
    reseeds.fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t Random::DrawSeed() { return Generator()(); }

std::uint64_t Random::Fingerprint() {
    std::mt19937_64 copy = Generator();
    return copy();
}

std::uint64_t Random::Reseeds() { return reseeds.load(std::memory_order_relaxed); }

float Random::Value() {
    // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
    const auto bits = static_cast<std::uint32_t>(Generator()() >> 40);
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<std::int64_t> pick(min, static_cast<std::int64_t>(max) - 1);
    return static_cast<int>(pick(Generator()));
}

}  // namespace engine
