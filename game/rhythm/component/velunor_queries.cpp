// Velunor's bands, beat and change queries and its analysis settings.

#include "engine/core/log.h"
#include "game/rhythm/component/velunor.h"

namespace MX::Rhythm {

// Gives the analyzer only when no worker exists or the worker has finished, and nullptr while one
// is still running, so that results are not read as they are being written.
const FrameAnalyzer* Velunor::Readable() const {
    return !worker_ || worker_->Finished() ? &analyzer_ : nullptr;
}

// Adding a band changes the analyzer, so it is refused with a warning while the worker runs.
// Callers must be ready for nullptr.
const AnalysisData* Velunor::AddAnalysis(int start, int end, const std::string& name) {
    if (Readable() == nullptr) {
        engine::Log::Warning("Analysis with name " + name + " cannot be added while the song is analysed");
        return nullptr;
    }
    return analyzer_.AddAnalysis(start, end, name);
}

const AnalysisData* Velunor::GetAnalysis(std::string_view name) const { return analyzer_.GetAnalysis(name); }

Beat Velunor::NextBeat(int i) const {
    return Ask(Beat{}, [i](const FrameAnalyzer& a) { return a.beatTracker().NextBeat(i); });
}
Beat Velunor::PrevBeat(int i) const {
    return Ask(Beat{}, [i](const FrameAnalyzer& a) { return a.beatTracker().PrevBeat(i); });
}
int Velunor::NextBeatIndex(int i) const {
    return Ask(0, [i](const FrameAnalyzer& a) { return a.beatTracker().NextBeatIndex(i); });
}
int Velunor::PrevBeatIndex(int i) const {
    return Ask(0, [i](const FrameAnalyzer& a) { return a.beatTracker().PrevBeatIndex(i); });
}
float Velunor::BeatTimer(float t) const {
    return Ask(0.0f, [t](const FrameAnalyzer& a) { return a.beatTracker().BeatTimer(t); });
}
// The tracker answers with a number, and only 1 counts as a beat here; any other answer becomes
// false.
bool Velunor::IsBeat(int i, float min) const {
    return Ask(false, [i, min](const FrameAnalyzer& a) { return a.beatTracker().IsBeat(i, min) == 1; });
}
bool Velunor::IsChange(int i) const {
    return Ask(false, [i](const FrameAnalyzer& a) { return a.segmenter().IsChange(i); });
}
// Answers with the value of the change, where NextChangeIndex answers with a whole index.
float Velunor::NextChange(int i) const {
    return Ask(0.0f, [i](const FrameAnalyzer& a) { return a.segmenter().NextChange(i); });
}
float Velunor::PrevChange(int i) const {
    return Ask(0.0f, [i](const FrameAnalyzer& a) { return a.segmenter().PrevChange(i); });
}
int Velunor::NextChangeIndex(int i) const {
    return Ask(0, [i](const FrameAnalyzer& a) { return a.segmenter().NextChangeIndex(i); });
}
int Velunor::PrevChangeIndex(int i) const {
    return Ask(0, [i](const FrameAnalyzer& a) { return a.segmenter().PrevChangeIndex(i); });
}

// The two flags are equal either before a song is loaded (both false) or once its analysis is done
// (both true). In between, with a song loaded and its analysis unfinished, the call is silently
// ignored, so the setting cannot change under a running analysis.
void Velunor::setPreCalculate(bool value) {
    if (analysisDone_ == songLoaded_) preCalculate_ = value;
}

// Takes effect under the same condition as setPreCalculate, but the value is kept by the analyzer.
void Velunor::setCalculateTempo(bool value) {
    if (analysisDone_ == songLoaded_) analyzer_.setCalculateTempo(value);
}

void Velunor::setStoreAnalyses(bool value) {
    if (analysisDone_ == songLoaded_) storeAnalyses_ = value;
}

}  // namespace MX::Rhythm
