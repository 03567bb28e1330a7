/*
 * Turns one window of samples into a magnitude spectrum and hands it to the bands, then feeds two
 * delayed consumers from the band "all": the beat tracker reads its flux and the change detector
 * its averaged energy. Init comes first and frames follow in ascending order, because both
 * consumers carry state from one frame to the next. Extra bands join the same list and are
 * analysed along with the standard four.
 */
#include "game/rhythm/analysis/frame_analyzer.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "game/rhythm/analysis/util.h"

namespace MX::Rhythm {
namespace {

constexpr int kTrackDelay = 10;    // the tracker gets the flux of this many frames back
constexpr int kChangeDelay = 350;  // the detector looks this many frames back, where the average is settled

}  // namespace

// The initialisers run in declaration order: the list exists before the four bands are appended,
// and all_ is set before the segmenter takes its data. The raw pointers stay valid when
// AddAnalysis grows the list, since the vector moves the unique_ptrs and not the Analysis objects.
FrameAnalyzer::FrameAnalyzer()
    : low_(analyses.emplace_back(std::make_unique<Analysis>(0, 30, "low")).get()),
      mid_(analyses.emplace_back(std::make_unique<Analysis>(30, 350, "mid")).get()),
      high_(analyses.emplace_back(std::make_unique<Analysis>(370, 900, "high")).get()),
      all_(analyses.emplace_back(std::make_unique<Analysis>(0, 350, "all")).get()),
      segmenter_(all_->analysisData()),
      monoSamples(fftWindowSize),
      spectrum(fftWindowSize / 2) {}

void FrameAnalyzer::Init(int totalFrames, float frameLength) {
    totalFrames_ = totalFrames;
    for (const auto& band : analyses) band->Init(totalFrames);
    beatTracker_.Init(frameLength);
    segmenter_.Init();
    lastFrame_ = 0;
}

void FrameAnalyzer::Resize(int totalFrames) {
    totalFrames_ = totalFrames;
    for (const auto& band : analyses) band->Resize(totalFrames);
}

void FrameAnalyzer::AnalyzeFrame(std::span<const float> window, int channels, int index) {
    if (channels < 1 || window.size() != static_cast<std::size_t>(channels) * fftWindowSize) {
        throw std::invalid_argument("window must hold channels x fftWindowSize samples");
    }
    Util::GetMono(window, monoSamples, channels);
    Util::GetSpectrum(monoSamples);
    Util::GetSpectrumMagnitude(monoSamples, spectrum);
    for (const auto& band : analyses) band->Analyze(spectrum, index);
    // The bands must run first, as the flux is read from "all". The bound is on the delayed frame,
    // so with 1000 frames an index of 1009 still delivers the flux of frame 999.
    if (calculateTempo_ && index >= kTrackDelay && index - kTrackDelay < totalFrames_) {
        beatTracker_.TrackBeat(all_->analysisData().flux()[static_cast<std::size_t>(index - kTrackDelay)]);
    }
    // Negative for the first 350 frames, which DetectChanges ignores.
    segmenter_.DetectChanges(index - kChangeDelay);
    lastFrame_ = index;
}

Analysis* FrameAnalyzer::Find(std::string_view name) const {
    for (const auto& band : analyses) {
        if (band->name() == name) return band.get();
    }
    return nullptr;
}

std::vector<const AnalysisData*> FrameAnalyzer::Analyses() const {
    std::vector<const AnalysisData*> data;
    for (const auto& band : analyses) data.push_back(&band->analysisData());
    return data;
}

bool FrameAnalyzer::RestoreAnalysis(const AnalysisData& stored) {
    Analysis* band = Find(stored.name());
    if (band == nullptr) return false;
    band->Init(stored);
    return true;
}

const AnalysisData* FrameAnalyzer::AddAnalysis(int start, int end, const std::string& name) {
    if (Find(name) != nullptr) {
        engine::Log::Warning("Analysis with name " + name + " already exists");
        return nullptr;
    }
    Analysis& band = *analyses.emplace_back(std::make_unique<Analysis>(start, end, name));
    // Only sizes the band for the song; it gets values from the next AnalyzeFrame on.
    band.Init(totalFrames_);
    return &band.analysisData();
}

const AnalysisData* FrameAnalyzer::GetAnalysis(std::string_view name) const {
    if (const Analysis* band = Find(name)) return &band->analysisData();
    engine::Log::Warning("Analysis with name " + std::string(name) + " was not found");
    return nullptr;
}

}  // namespace MX::Rhythm
