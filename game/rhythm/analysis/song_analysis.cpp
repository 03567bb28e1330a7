#include "game/rhythm/analysis/song_analysis.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <vector>

namespace MX::Rhythm {
namespace {

constexpr std::int64_t kWindow = FrameAnalyzer::fftWindowSize;
constexpr std::int64_t kSpacing = FrameAnalyzer::frameSpacing;

}  // namespace

int FrameCount(std::int64_t sampleFrames) {
    return static_cast<int>(std::clamp<std::int64_t>(sampleFrames / kSpacing, 0, INT_MAX));
}

float FrameLength(int sampleRate) { return 1.0f / (static_cast<float>(sampleRate) / static_cast<float>(kSpacing)); }

int AnalyzeFrames(FrameAnalyzer& analyzer, std::span<const float> interleaved, int channels, int frames,
                  const std::atomic<bool>& cancel) {
    if (channels < 1) return 0;
    const auto width = static_cast<std::size_t>(channels);
    const int available = FrameCount(static_cast<std::int64_t>(interleaved.size() / width));
    frames = std::clamp(frames, 0, available);
    const std::int64_t readFrames = frames * kSpacing;  // sample frames the analysis may see
    std::vector<float> padded;                          // only for windows that run past them

    int analysed = 0;
    for (int i = 0; i < frames; ++i) {
        if (cancel.load(std::memory_order_relaxed)) break;
        const std::int64_t start = std::max<std::int64_t>(i * kSpacing - kWindow, 0);
        const std::int64_t inside = std::min(kWindow, readFrames - start);
        const auto first = static_cast<std::size_t>(start) * width;
        if (inside == kWindow) {
            analyzer.AnalyzeFrame(interleaved.subspan(first, kWindow * width), channels, i);
        } else {
            padded.assign(kWindow * width, 0.0f);
            const auto count = static_cast<std::size_t>(inside) * width;
            std::copy_n(interleaved.begin() + static_cast<std::ptrdiff_t>(first), count, padded.begin());
            analyzer.AnalyzeFrame(padded, channels, i);
        }
        ++analysed;
    }
    return analysed;
}

bool AnalyzeSong(FrameAnalyzer& analyzer, std::span<const float> interleaved, int channels, int sampleRate,
                 const std::atomic<bool>& cancel) {
    const bool playable = channels > 0 && sampleRate > 0;
    const int totalFrames =
        playable ? FrameCount(static_cast<std::int64_t>(interleaved.size() / static_cast<std::size_t>(channels))) : 0;
    analyzer.Init(totalFrames, playable ? FrameLength(sampleRate) : 0.0f);
    AnalyzeFrames(analyzer, interleaved, channels, totalFrames, cancel);
    if (cancel.load(std::memory_order_relaxed)) return false;
    if (analyzer.calculateTempo()) {
        analyzer.beatTracker().FillStart();
        analyzer.beatTracker().FillEnd();
    }
    return true;
}

}  // namespace MX::Rhythm
