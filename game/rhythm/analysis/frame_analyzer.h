#pragma once
// The analysis of one song frame by frame, free of the engine: the bands "low", "mid", "high" and "all"
// (and any added), the beat tracker over the flux of "all" and the change detector over its energy.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/rhythm/analysis/analysis.h"
#include "game/rhythm/analysis/beat_tracker.h"
#include "game/rhythm/analysis/segmenter.h"

namespace MX::Rhythm {

class FrameAnalyzer {
public:
    static constexpr int fftWindowSize = 2048;  // samples per analysis window
    static constexpr int frameSpacing = 1470;   // samples between two frames

    FrameAnalyzer();

    // Prepares every band, the tracker and the detector for a song of totalFrames frames of frameLength
    // seconds each.
    void Init(int totalFrames, float frameLength);

    // Sets the song's length to totalFrames, keeping every frame analysed so far (below it). Analysing
    // frames 0 .. n - 1 with the length set to anything above each frame's index until the last frame,
    // and to n before it, gives what Init(n) would have.
    void Resize(int totalFrames);

    // Analyses frame index from its window of channels x fftWindowSize interleaved samples: spectrum, every
    // band in list order, the tracker with the flux of "all" at index - 10, the detector at index - 350.
    // Throws std::invalid_argument for a window of another size.
    void AnalyzeFrame(std::span<const float> window, int channels, int index);

    // Adds a band over bins [start, end) prepared for the current song. A name in use logs
    // "Analysis with name <name> already exists" and returns nothing.
    const AnalysisData* AddAnalysis(int start, int end, const std::string& name);
    // The band of that name; logs "Analysis with name <name> was not found" and returns nothing otherwise.
    const AnalysisData* GetAnalysis(std::string_view name) const;

    // Every band's data, in list order.
    std::vector<const AnalysisData*> Analyses() const;
    // The band of the stored data's name takes its values (a reused analysis); false when there is none.
    bool RestoreAnalysis(const AnalysisData& stored);

    const AnalysisData& low() const { return low_->analysisData(); }
    const AnalysisData& mid() const { return mid_->analysisData(); }
    const AnalysisData& high() const { return high_->analysisData(); }
    const AnalysisData& all() const { return all_->analysisData(); }
    BeatTracker& beatTracker() { return beatTracker_; }
    const BeatTracker& beatTracker() const { return beatTracker_; }
    Segmenter& segmenter() { return segmenter_; }
    const Segmenter& segmenter() const { return segmenter_; }

    // Track beats while analysing (default true).
    bool calculateTempo() const { return calculateTempo_; }
    void setCalculateTempo(bool value) { calculateTempo_ = value; }

    int totalFrames() const { return totalFrames_; }
    // The last analysed frame; 0 before the first.
    int lastFrame() const { return lastFrame_; }

private:
    Analysis* Find(std::string_view name) const;

    std::vector<std::unique_ptr<Analysis>> analyses;  // in creation order
    Analysis* low_;
    Analysis* mid_;
    Analysis* high_;
    Analysis* all_;
    BeatTracker beatTracker_;
    Segmenter segmenter_;
    std::vector<float> monoSamples;  // the window mixed to mono, then its spectrum in place
    std::vector<float> spectrum;     // magnitudes
    int totalFrames_ = 0;
    int lastFrame_ = 0;
    bool calculateTempo_ = true;
};

}  // namespace MX::Rhythm
