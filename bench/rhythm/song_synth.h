#pragma once
// A made-up song for the benchmarks: drums, bass and pads at 126 bpm in sections of different loudness.

#include <vector>

namespace MX::Rhythm::Bench {

constexpr int kSongRate = 44100;
constexpr int kSongChannels = 2;
constexpr double kSongSeconds = 180;

// Interleaved stereo samples of the song, the same on every call.
std::vector<float> SynthesizeSong(double seconds = kSongSeconds, int rate = kSongRate);

}  // namespace MX::Rhythm::Bench
