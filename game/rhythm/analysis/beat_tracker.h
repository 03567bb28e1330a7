#pragma once
// Beats and tempo from the whole-band flux, one value per frame. Every 20 values the last 310 are searched
// for their beat length; a beat clock advanced by the feed records a beat 310 frames behind the newest
// value each time it passes a beat length.

#include <array>
#include <map>
#include <span>
#include <vector>

#include "game/rhythm/analysis/beat.h"
#include "game/rhythm/analysis/beat_search.h"
#include "game/rhythm/analysis/read_only_dictionary.h"

namespace MX::Rhythm {

class BeatTracker {
public:
    static constexpr int beatTrackInterval = 20;

    BeatTracker();

    // Prepares for a song whose frames last frameLength seconds: empty window, no tempo, no beats.
    void Init(float frameLength);
    // Takes stored beats (ascending frames) in place of the beat list; nothing else changes.
    void Init(std::span<const Beat> beats);

    // Feeds the next flux value. The search runs inline when the 321st value arrives and every 20 after,
    // so its result is applied at a fixed point of the feed.
    void TrackBeat(float sample);
    // Replaces the beats before the first confident one by a grid stepping back from it (10 beats or more).
    void FillStart();
    // Continues the grid of the last beats up to the last fed value (40 beats or more).
    void FillEnd();

    // The beat frame at or after f (the last one when none follows), or strictly before f (the first one
    // when none precedes); 0 without beats.
    int NextBeatIndex(int f) const;
    int PrevBeatIndex(int f) const;
    // The beats at those frames; Beat{0, 0, 0} without beats.
    Beat NextBeat(int f) const;
    Beat PrevBeat(int f) const;
    // Fraction of the way from the beat before to the beat after the fractional frame t; 0 between equal ones.
    float BeatTimer(float t) const;
    // 1 on a beat; 2 half way between beats, 4 a quarter or three quarters of the way; 0 otherwise, and 0 for
    // halves (quarters) when half (a quarter) of the beat length is below min.
    int IsBeat(int f, float min = 0) const;

    std::span<const int> beatIndices() const { return beatIndices_; }
    const ReadOnlyDictionary<int, Beat>& beats() const { return beatsView; }
    // Quarter frames; 0 until the first search.
    int currentBeatLength() const { return currentBeatLength_; }

private:
    void AddBeat(int frame, float length);

    std::array<float, kBeatWindow> signalBuffer{};  // ring buffer of the last values
    std::array<float, kBeatHistogramSize> beatHistogram{};
    int currentBeatLength_ = 0;
    float syncOld = 0;
    float sync = 0;  // beat clock phase in quarter frames
    float frameLength = 0;
    int index_ = 0;  // values received
    std::vector<int> beatIndices_;
    std::map<int, Beat> beats_;
    ReadOnlyDictionary<int, Beat> beatsView;
};

// Tempo of a beat that ends the ascending frame list: 60 / (mean of its last 19 gaps, or length without a
// gap, times frameLength), rounded half to even and clamped to 0 .. 199.
float BpmOfLastBeats(std::span<const int> beatFrames, float length, float frameLength);

}  // namespace MX::Rhythm
