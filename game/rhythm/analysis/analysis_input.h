#pragma once
// The samples a song's analysis reads. Its constants (frames 1470 samples apart, the bands' spectrum bins,
// the beat lengths) are those of 44 100 Hz; a song at another rate is read mixed to mono and resampled to
// 44 100 Hz, so that its tempo and bands mean the same whatever the file's rate. Playback keeps the file's
// own rate.

#include <cstdint>
#include <span>
#include <vector>

namespace MX::Rhythm {

inline constexpr int kAnalysisRate = 44100;

class AnalysisInput {
public:
    // At kAnalysisRate the samples are read in place and must outlive this; otherwise they are resampled.
    AnalysisInput(std::span<const float> interleaved, int channels, int sampleRate);
    AnalysisInput(const AnalysisInput&) = delete;
    AnalysisInput& operator=(const AnalysisInput&) = delete;

    std::span<const float> samples() const { return samples_; }
    int channels() const { return channels_; }

private:
    std::vector<float> resampled_;
    std::span<const float> samples_;
    int channels_;
};

// Sample frames at kAnalysisRate of a song of `frames` sample frames at sampleRate.
std::int64_t AnalysisFrames(std::int64_t frames, int sampleRate);

}  // namespace MX::Rhythm
