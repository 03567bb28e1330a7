/*
 * Turns a stream of flux values into a list of beats. TrackBeat keeps the latest values in a ring
 * buffer, hands them to FindBeat at intervals, and lets the returned length and phase correction
 * drive a clock that records beats through AddBeat. FillStart and FillEnd rework the two ends of
 * that list, and the lookups read it. beatIndices_ must stay ascending and hold the same frames as
 * beats_, because at() throws on a frame the map lacks.
 */
#include "game/rhythm/analysis/beat_tracker.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "game/rhythm/analysis/frame_search.h"

namespace MX::Rhythm {
namespace {

constexpr std::size_t kBeatCapacity = 3000;

// The most frequent length among the beats at these frames (exact comparison, the first met on a tie).
float MostFrequentLength(const std::map<int, Beat>& beats, std::span<const int> frames) {
    float best = 0;
    int bestCount = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Lengths recorded by TrackBeat are multiples of 0.25, which float holds exactly, so ==
        // groups them reliably.
        const float length = beats.at(frames[i]).length;
        int count = 0;
        for (int frame : frames) count += beats.at(frame).length == length ? 1 : 0;
        if (count > bestCount) {
            best = length;
            bestCount = count;
        }
    }
    return best;
}

int NearestFrame(float x) { return static_cast<int>(std::nearbyint(x)); }

}  // namespace

float BpmOfLastBeats(std::span<const int> beatFrames, float length, float frameLength) {
    const std::size_t count = std::min<std::size_t>(beatFrames.size(), 20);
    float gap = length;
    if (count >= 2) {
        const auto last = beatFrames.last(count);
        // The gaps telescope, so the two ends give the mean: frames 10, 25, 40 make 30 / 2 = 15,
        // which at 1/30 s per frame is 120 bpm.
        gap = static_cast<float>(last.back() - last.front()) / static_cast<float>(count - 1);
    }
    // nearbyint rounds halves to even in the default rounding mode.
    return std::clamp(std::nearbyint(60.0f / (gap * frameLength)), 0.0f, 199.0f);
}

BeatTracker::BeatTracker() : beatsView(beats_) { beatIndices_.reserve(kBeatCapacity); }

void BeatTracker::Init(float length) {
    signalBuffer.fill(0);
    beatHistogram.fill(0);
    currentBeatLength_ = 0;
    syncOld = 0;
    sync = 0;
    frameLength = length;
    index_ = 0;
    beatIndices_.clear();
    beats_.clear();
}

void BeatTracker::Init(std::span<const Beat> beats) {
    beatIndices_.clear();
    beats_.clear();
    for (const Beat& beat : beats) {
        // A repeated frame replaces the earlier beat but enters the list once.
        if (beats_.insert_or_assign(beat.index, beat).second) beatIndices_.push_back(beat.index);
    }
    std::sort(beatIndices_.begin(), beatIndices_.end());
}

void BeatTracker::TrackBeat(float sample) {
    signalBuffer[static_cast<std::size_t>(index_ % kBeatWindow)] = sample;
    if (index_ > kBeatWindow && index_ % beatTrackInterval == 0) {
        BeatSearchInput input;
        for (int i = 0; i < kBeatWindow; ++i) {
            // Slot index_ + 1 holds the oldest value, so i = 309 lands on the sample just stored.
            input.window[static_cast<std::size_t>(i)] =
                signalBuffer[static_cast<std::size_t>((i + index_ + 1) % kBeatWindow)];
        }
        syncOld = sync;
        input.syncOld = syncOld;
        input.histogram = beatHistogram;
        input.currentBeatLength = currentBeatLength_;
        const BeatSearchResult result = FindBeat(input);
        beatHistogram = result.histogram;
        currentBeatLength_ = result.currentBeatLength;
        sync += result.syncCorrection;
    }
    // A length of 0 (no search yet) or 1 (a search without votes) leaves the clock at rest.
    if (currentBeatLength_ >= 6) {
        const auto length = static_cast<float>(currentBeatLength_);
        if (currentBeatLength_ >= 21 && sync > length) {
            // Keeping the remainder prevents drift: with length 60 a beat falls at 64, leaves 4,
            // and the next follows 15 frames later.
            sync -= length;
            AddBeat(index_ - kBeatWindow, length * 0.25f);
        }
        sync += 4;  // one frame in quarter frames
    }
    ++index_;
}

void BeatTracker::AddBeat(int frame, float length) {
    // The frame goes in first because the tempo is measured up to and including it.
    beatIndices_.push_back(frame);
    beats_[frame] = Beat{length, BpmOfLastBeats(beatIndices_, length, frameLength), frame};
}

void BeatTracker::FillStart() {
    if (beatIndices_.size() < 10) return;
    const auto head = std::span<const int>(beatIndices_).first(std::min<std::size_t>(20, beatIndices_.size()));
    const float length = MostFrequentLength(beats_, head);
    if (length < 1) return;
    const int first = *std::find_if(head.begin(), head.end(), [&](int f) { return beats_.at(f).length == length; });
    const float bpm = beats_.at(beatIndices_.back()).bpm;

    const auto kept = std::lower_bound(beatIndices_.begin(), beatIndices_.end(), first);
    for (auto it = beatIndices_.begin(); it != kept; ++it) beats_.erase(*it);
    std::vector<int> grid;  // stepping back from the first confident beat, latest first
    // x keeps its fraction and just the stored frame is rounded, so errors do not add up: from 40
    // with length 12.5 it passes 27.5, 15 and 2.5, giving frames 28, 15 and 2.
    for (float x = static_cast<float>(first); x > length;) {
        x -= length;
        const int frame = NearestFrame(x);
        if (!grid.empty() && grid.back() == frame) continue;
        grid.push_back(frame);
        beats_[frame] = Beat{length, bpm, frame};
    }
    // kept points into beatIndices_, so the new list is completed before it replaces the old one.
    std::vector<int> frames(grid.rbegin(), grid.rend());
    frames.insert(frames.end(), kept, beatIndices_.end());
    beatIndices_ = std::move(frames);
}

void BeatTracker::FillEnd() {
    if (beatIndices_.size() < 40) return;
    const float length = MostFrequentLength(beats_, std::span<const int>(beatIndices_).last(30));
    if (length < 1) return;
    const int last = beatIndices_.back();
    // Recorded beats trail the feed by 310 frames, and this fills that tail: last beat 685, 1000
    // values and length 15 give count 21 and beats 700 to 985.
    const int count = static_cast<int>(static_cast<float>(index_ - last) / length);
    for (int i = 1; i < count; ++i) AddBeat(last + NearestFrame(length * static_cast<float>(i)), length);
}

int BeatTracker::NextBeatIndex(int f) const { return NextFrameIndex(beatIndices_, f); }
int BeatTracker::PrevBeatIndex(int f) const { return PrevFrameIndex(beatIndices_, f); }

Beat BeatTracker::NextBeat(int f) const {
    if (beatIndices_.empty()) return Beat{};
    return beats_.at(NextBeatIndex(f));
}

Beat BeatTracker::PrevBeat(int f) const {
    if (beatIndices_.empty()) return Beat{};
    return beats_.at(PrevBeatIndex(f));
}

float BeatTracker::BeatTimer(float t) const {
    // Rounding up places a t just past a beat in the following gap: with beats 10, 25 and 40, t =
    // 25.1 searches from 26 and finds 40 and 25. Exactly on 25 the result is 1.
    const int u = static_cast<int>(std::ceil(t));
    const int next = NextBeatIndex(u);
    const int prev = PrevBeatIndex(u);
    if (next == prev) return 0;
    return 1 - (static_cast<float>(next) - t) / static_cast<float>(next - prev);
}

int BeatTracker::IsBeat(int f, float min) const {
    if (beatIndices_.empty()) return 0;
    const int next = NextBeatIndex(f);
    const int prev = PrevBeatIndex(f);
    const float length = beats_.at(prev).length;
    const int ahead = next - f;
    const int span = next - prev;
    if (f == next) return 1;
    if (length * 0.5f < min) return 0;
    // Integer division picks one frame per part: beats 10 and 25 give span 15, so 18 is the half,
    // and 15 and 22 are the quarters. Outside the beats span is 0 and nothing matches.
    if (ahead == span / 2) return 2;
    if (length * 0.25f < min) return 0;
    if (ahead == span / 4 || ahead == span / 2 + span / 4) return 4;
    return 0;
}

}  // namespace MX::Rhythm
