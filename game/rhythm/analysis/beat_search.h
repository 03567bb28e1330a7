#pragma once
// The periodicity search of the beat tracker: a pure function of a copy of its inputs, so that a search
// can run anywhere and the same song always gives the same beats.

#include <array>

namespace MX::Rhythm {

inline constexpr int kBeatWindow = 310;        // flux values searched
inline constexpr int kBeatHistogramSize = 91;  // votes per beat length in quarter frames (45 .. 90 used)

struct BeatSearchInput {
    std::array<float, kBeatWindow> window{};  // flux, oldest first
    std::array<float, kBeatHistogramSize> histogram{};
    int currentBeatLength = 0;  // quarter frames
    float syncOld = 0;          // beat clock phase when the search was queued
};

struct BeatSearchResult {
    std::array<float, kBeatHistogramSize> histogram{};
    int currentBeatLength = 1;
    float syncCorrection = 0;  // -2, 0 or +2 quarter frames, to add to the beat clock
};

// Votes the window's beat length into the histogram, picks the length with the most votes and the
// phase correction of the beat clock for the strongest beat grid. A window without an onset (IsOnset:
// silence, a steady sound) leaves the histogram and the beat length as they were.
BeatSearchResult FindBeat(const BeatSearchInput& input);

}  // namespace MX::Rhythm
