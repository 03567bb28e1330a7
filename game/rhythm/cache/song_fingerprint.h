#pragma once
// What identifies a song's samples for the analysis cache, beside its name: another song of the same
// name and length, or the same song re-encoded, has another fingerprint.

#include <cstdint>
#include <span>

namespace MX::Rhythm {

struct SongFingerprint {
    std::int32_t sampleRate = 0;
    std::int32_t channels = 0;
    std::int64_t frames = 0;     // sample frames
    std::uint64_t samples = 0;   // hash of the samples at fixed places

    bool operator==(const SongFingerprint&) const = default;
};

// The fingerprint of interleaved samples: the hash covers 64 runs of 256 sample frames spread evenly over
// the song (all of a shorter song), bit for bit.
SongFingerprint Fingerprint(std::span<const float> interleaved, int channels, int sampleRate);

}  // namespace MX::Rhythm
