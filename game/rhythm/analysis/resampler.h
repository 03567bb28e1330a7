#pragma once
// Band-limited resampling (a windowed sinc) of a song's samples, mixed to mono on the way, so that a song
// at any sample rate can be analysed at the rate the analysis constants assume.

#include <cstdint>
#include <span>
#include <vector>

namespace MX::Rhythm {

// Sample frames at toRate of a signal of `frames` sample frames at fromRate: floor(frames * toRate / fromRate).
std::int64_t ResampledLength(std::int64_t frames, int fromRate, int toRate);

// The mean of the channels of each sample frame, resampled from fromRate to toRate (both above 0), with
// ResampledLength samples. Content above the lower rate's half is filtered out rather than folded back.
std::vector<float> ResampleToMono(std::span<const float> interleaved, int channels, int fromRate, int toRate);

}  // namespace MX::Rhythm
