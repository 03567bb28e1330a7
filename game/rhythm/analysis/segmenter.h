#pragma once
// Finds where the song's loudness changes lastingly: a rise or fall of the averaged energy of the whole
// band, large in size and duration, recorded at the frame of the steepest step of the smoothed energy.

#include <map>
#include <span>
#include <vector>

#include "game/rhythm/analysis/analysis_data.h"
#include "game/rhythm/analysis/read_only_dictionary.h"

namespace MX::Rhythm {

class Segmenter {
public:
    // Reads the averaged and smoothed energy of the band, which must outlive the segmenter.
    explicit Segmenter(const AnalysisData& analysis);

    // Forgets the slope, any rise or fall in progress and every change.
    void Init();
    // Takes stored changes (frame -> value) in place of the change list.
    void Init(const std::map<int, float>& changes);

    // Examines frame index, whose averaged energy (and the next frame's) must be settled; does nothing
    // for a negative index or one without a next frame. A rise records +A at its end, a fall -A.
    void DetectChanges(int index);

    bool IsChange(int f) const;
    // The change frame at or after f (the last one when none follows), or strictly before f (the first one
    // when none precedes); 0 without changes.
    int NextChangeIndex(int f) const;
    int PrevChangeIndex(int f) const;
    // The values of those changes; 0 without changes.
    float NextChange(int f) const;
    float PrevChange(int f) const;

    const ReadOnlyDictionary<int, float>& changes() const { return changesView; }
    // Ascending, one entry per frame.
    std::span<const int> changeIndices() const { return changeIndices_; }

private:
    void EndRise(int index, float slope);
    void EndFall(int index, float slope);
    // The frame of the largest step of the smoothed energy in [from, to), in the direction of sign.
    int SteepestStep(int from, int to, float sign) const;
    float Size(int from, int to) const;
    void AddChange(int frame, float value);
    float Value(int f) const;

    const AnalysisData* analysis;
    float lastDif = 0;
    int increaseStart = 0, increaseEnd = 0;
    bool increaseDetected = false;
    int decreaseStart = 0, decreaseEnd = 0;
    bool decreaseDetected = false;
    std::map<int, float> changes_;
    ReadOnlyDictionary<int, float> changesView;
    std::vector<int> changeIndices_;
};

}  // namespace MX::Rhythm
