/*
 * Reduces a song to a small comparable record: its shape plus one FNV hash chained through sampled
 * runs, so that a change in the order of the runs also changes the result.
 */
#include "game/rhythm/cache/song_fingerprint.h"

#include <algorithm>
#include <cstddef>

#include "game/rhythm/cache/fnv_hash.h"

namespace MX::Rhythm {
namespace {

constexpr std::int64_t kRuns = 64;
constexpr std::int64_t kRunFrames = 256;

}  // namespace

SongFingerprint Fingerprint(std::span<const float> interleaved, int channels, int sampleRate) {
    SongFingerprint print;
    print.sampleRate = sampleRate;
    print.channels = channels;
    // Returns before the division below; frames and samples then stay 0.
    if (channels < 1) return print;
    const auto width = static_cast<std::size_t>(channels);
    print.frames = static_cast<std::int64_t>(interleaved.size() / width);
    std::uint64_t hash = kFnvOffset;
    // At 1,000,063 frames the step is 15,625, and the remainder adds a 65th run of 63 frames.
    // Below 16,384 frames the step stays 256, so the runs touch and cover everything.
    const std::int64_t step = std::max<std::int64_t>(print.frames / kRuns, kRunFrames);
    for (std::int64_t start = 0; start < print.frames; start += step) {
        const std::int64_t count = std::min(kRunFrames, print.frames - start);
        const auto run = interleaved.subspan(static_cast<std::size_t>(start) * width, static_cast<std::size_t>(count) * width);
        hash = FnvHash(std::span(reinterpret_cast<const std::uint8_t*>(run.data()), run.size_bytes()), hash);
    }
    print.samples = hash;
    return print;
}

}  // namespace MX::Rhythm
