#pragma once
// One frequency band of a song followed frame by frame: energy, smoothed energy, the average between its
// troughs and peaks, flux, and ranked onsets. Frames are analysed once each, in increasing order.

#include <map>
#include <span>
#include <string>
#include <vector>

#include "game/rhythm/analysis/analysis_data.h"
#include "game/rhythm/analysis/onset.h"

namespace MX::Rhythm {

class Analysis {
public:
    // Spectrum bins [start, end) of the 1024 magnitudes of a window.
    Analysis(int start, int end, std::string name);
    // The band's AnalysisData points into it, so it stays where it is.
    Analysis(const Analysis&) = delete;
    Analysis& operator=(const Analysis&) = delete;

    // Prepares for a song: every list holds totalFrames zeros, no onsets. A range outside the 1024 bins
    // (or start after end) logs "Invalid range for analysis <name>. ..." and the band then analyses nothing.
    void Init(int totalFrames);
    // Sets the song's length while it is analysed, keeping what was analysed: a song read as it decodes
    // learns its length only at its end. Lists grow with zeros.
    void Resize(int totalFrames);
    // Takes the lists and onsets of stored data; the onset order list stays empty, totalFrames is kept.
    void Init(const AnalysisData& data);

    // Analyses frame index (0 <= index < totalFrames) from the window's magnitudes. An onset of frame j is
    // found once frame j + 7 is analysed and ranked once frame j + 62 is.
    void Analyze(std::span<const float> spectrum, int index);

    std::optional<Onset> GetOnset(int index) const { return analysisData_.GetOnset(index); }
    const AnalysisData& analysisData() const { return analysisData_; }
    const std::string& name() const { return name_; }

private:
    void SmoothBehind(int index);
    void UpdateAverage(int index);
    void FillAverage(int from, int to);
    void DetectOnset(int frame);
    void RankOnset(int frame);

    std::string name_;
    std::vector<int> onsetIndices;  // onset frames, ascending
    std::map<int, Onset> onsets_;
    std::vector<float> magnitude_;
    std::vector<float> magnitudeSmooth_;
    std::vector<float> flux_;
    std::vector<float> magnitudeAvg_;
    AnalysisData analysisData_;
    int t1 = 0, t2 = 0;  // the last two trough frames
    int p1 = 0, p2 = 0;  // the last two peak frames
    int start_;
    int end_;
    int totalFrames = 0;
    bool valid_ = false;
};

}  // namespace MX::Rhythm
