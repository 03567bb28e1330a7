#include "QV.Modules.Sounds/Types/playback_id.h"

#include <atomic>
#include <random>

namespace QV::Modules::Sounds {
namespace {

std::uint64_t SplitMix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

}  // namespace

PlaybackId PlaybackId::New() {
    // A per-process prefix keeps ids of different runs apart; the counter keeps them apart within one.
    static const std::uint64_t prefix = SplitMix(std::random_device{}()) | 1;
    static std::atomic<std::uint64_t> counter{0};
    const std::uint64_t n = ++counter;
    return PlaybackId{prefix, SplitMix(n)};
}

}  // namespace QV::Modules::Sounds
