/*
 * Follows the slope of the averaged energy frame by frame and opens a rise or a fall when the
 * slope becomes steep, closing it when the slope flattens. A closed stretch that is large enough
 * becomes a change, placed at the steepest step of the smoothed energy. The changes live in a map
 * for their values and in an ascending list of frames for the neighbour lookups; both must hold
 * the same frames.
 */
#include "game/rhythm/analysis/segmenter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "game/rhythm/analysis/frame_search.h"

namespace MX::Rhythm {

Segmenter::Segmenter(const AnalysisData& data) : analysis(&data), changesView(changes_) {}

void Segmenter::Init() {
    lastDif = 0;
    increaseStart = increaseEnd = decreaseStart = decreaseEnd = 0;
    increaseDetected = decreaseDetected = false;
    changes_.clear();
    changeIndices_.clear();
}

void Segmenter::Init(const std::map<int, float>& changes) {
    changes_ = changes;
    changeIndices_.clear();
    // The map iterates in ascending order, so the list comes out sorted as the lookups need.
    for (const auto& [frame, value] : changes_) changeIndices_.push_back(frame);
}

void Segmenter::DetectChanges(int i) {
    const auto average = analysis->magnitudeAvg();
    if (i < 0 || static_cast<std::size_t>(i) + 1 >= average.size()) return;
    const float d = average[static_cast<std::size_t>(i) + 1] - average[static_cast<std::size_t>(i)];
    // A rise opens at 0.05 but closes only below 0.04, so small wavering does not split it. Slopes
    // of 0.03, 0.06, 0.045 and 0.03 at frames 100 to 103 give a rise from 101 to 103.
    if (d >= 0.05f && lastDif < 0.05f && !increaseDetected) {
        increaseStart = i;
        increaseDetected = true;
    }
    if (d <= -0.08f && lastDif > -0.08f && !decreaseDetected) {
        decreaseStart = i;
        decreaseDetected = true;
    }
    if (d < 0.04f && lastDif > 0.04f && increaseDetected) EndRise(i, d);
    if (d > -0.04f && lastDif < -0.04f && decreaseDetected) EndFall(i, d);
    // The crossing tests compare with the frame examined before, so frames must come one by one in
    // order.
    lastDif = d;
}

void Segmenter::EndRise(int i, float slope) {
    increaseEnd = i;
    increaseDetected = false;
    // A rise that turns straight into a fall (slope -0.04 or lower) is a brief peak and must be
    // larger to count.
    const float required = slope > -0.04f ? 12.0f : 22.0f;
    if (Size(increaseStart, increaseEnd) > required) {
        AddChange(SteepestStep(increaseStart, increaseEnd, 1), analysis->magnitudeAvg()[static_cast<std::size_t>(i)]);
    }
}

void Segmenter::EndFall(int i, float slope) {
    decreaseEnd = i;
    decreaseDetected = false;
    const float required = slope < 0.04f ? 15.0f : 22.0f;
    if (Size(decreaseStart, decreaseEnd) > required) {
        AddChange(SteepestStep(decreaseStart, decreaseEnd, -1), -analysis->magnitudeAvg()[static_cast<std::size_t>(i)]);
    }
}

int Segmenter::SteepestStep(int from, int to, float sign) const {
    const auto smooth = analysis->magnitudeSmooth();
    // Stays the answer when no step goes in the wanted direction; among equal steps the earliest
    // wins.
    int frame = from;
    float steepest = 0;
    for (int k = from; k < to; ++k) {
        const float step = sign * (smooth[static_cast<std::size_t>(k) + 1] - smooth[static_cast<std::size_t>(k)]);
        if (step > steepest) {
            steepest = step;
            frame = k;
        }
    }
    return frame;
}

// Combines the change of averaged energy with the duration, a tenth per frame.
float Segmenter::Size(int from, int to) const {
    // A rise of 12 over 50 frames gives sqrt(144 + 25) = 13: enough for a rise that levels off
    // (12), too little for a fall of the same size (15).
    const auto average = analysis->magnitudeAvg();
    const float rise = average[static_cast<std::size_t>(to)] - average[static_cast<std::size_t>(from)];
    const float duration = 0.1f * static_cast<float>(to) - 0.1f * static_cast<float>(from);
    return std::sqrt(rise * rise + duration * duration);
}

// A rise and a fall may end at one steepest frame, and a long rise may end after a fall inside it: one entry
// per frame (the later value) in a list kept ascending for the lookups.
void Segmenter::AddChange(int frame, float value) {
    changes_[frame] = value;
    const auto at = std::lower_bound(changeIndices_.begin(), changeIndices_.end(), frame);
    if (at == changeIndices_.end() || *at != frame) changeIndices_.insert(at, frame);
}

float Segmenter::Value(int f) const {
    // Without changes the lookups return frame 0, which is no key, and at() would throw.
    if (changeIndices_.empty()) return 0;
    return changes_.at(f);
}

// The empty check keeps frame 0 from passing as a change. With changes at 100 and 200,
// NextChangeIndex(150) is 200, so 150 is none.
bool Segmenter::IsChange(int f) const { return !changeIndices_.empty() && NextChangeIndex(f) == f; }
int Segmenter::NextChangeIndex(int f) const { return NextFrameIndex(changeIndices_, f); }
int Segmenter::PrevChangeIndex(int f) const { return PrevFrameIndex(changeIndices_, f); }
float Segmenter::NextChange(int f) const { return Value(NextChangeIndex(f)); }
float Segmenter::PrevChange(int f) const { return Value(PrevChangeIndex(f)); }

}  // namespace MX::Rhythm
