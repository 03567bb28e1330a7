/*
 * Gives the analysis either a view of the caller's samples or a view of its own resampled mono
 * copy, and converts song lengths to match.
 */
#include "game/rhythm/analysis/analysis_input.h"

#include "game/rhythm/analysis/resampler.h"

namespace MX::Rhythm {

AnalysisInput::AnalysisInput(std::span<const float> interleaved, int channels, int sampleRate)
    : channels_(channels) {
    // A channel count or rate below 1 also takes this path, so nothing is resampled from it.
    if (sampleRate == kAnalysisRate || channels < 1 || sampleRate < 1) {
        samples_ = interleaved;
        return;
    }
    resampled_ = ResampleToMono(interleaved, channels, sampleRate, kAnalysisRate);
    samples_ = resampled_;
    channels_ = 1;
}

std::int64_t AnalysisFrames(std::int64_t frames, int sampleRate) {
    return sampleRate == kAnalysisRate ? frames : ResampledLength(frames, sampleRate, kAnalysisRate);
}

}  // namespace MX::Rhythm
