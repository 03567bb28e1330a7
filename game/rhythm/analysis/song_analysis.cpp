/*
 * Cuts a song into overlapping windows and drives a FrameAnalyzer over them. AnalyzeFrameRange and
 * AnalyzeFrames read the samples in place and need an analyzer already prepared with Init, while
 * AnalyzeSong passes the song in blocks to a SongStream. Cancelling is cooperative: the flag is
 * looked at between frames or blocks, so work already begun is completed first.
 */
#include "game/rhythm/analysis/song_analysis.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <vector>

#include "game/rhythm/analysis/song_stream.h"

namespace MX::Rhythm {
namespace {

constexpr std::int64_t kWindow = FrameAnalyzer::fftWindowSize;
constexpr std::int64_t kSpacing = FrameAnalyzer::frameSpacing;

}  // namespace

// A trailing part of a frame does not count: 1469 sample frames give 0, 1470 give 1.
int FrameCount(std::int64_t sampleFrames) {
    return static_cast<int>(std::clamp<std::int64_t>(sampleFrames / kSpacing, 0, INT_MAX));
}

// At 44100 this is 1 / 30 of a second.
float FrameLength(int sampleRate) { return 1.0f / (static_cast<float>(sampleRate) / static_cast<float>(kSpacing)); }

int AnalyzeFrameRange(FrameAnalyzer& analyzer, std::span<const float> interleaved, int channels, int first, int end,
                      std::int64_t readFrames, const std::atomic<bool>& cancel, std::atomic<int>* lastFrame) {
    if (channels < 1) return 0;
    const auto width = static_cast<std::size_t>(channels);
    readFrames = std::clamp<std::int64_t>(readFrames, 0, static_cast<std::int64_t>(interleaved.size() / width));
    std::vector<float> padded;  // only for windows that run past the frames read

    int analysed = 0;
    for (int i = std::max(first, 0); i < end; ++i) {
        if (cancel.load(std::memory_order_relaxed)) break;
        // Frames 0 and 1 would start before the song (1470 - 2048 = -578) and are moved to 0;
        // frame 2 starts at 892.
        const std::int64_t start = std::max<std::int64_t>(i * kSpacing - kWindow, 0);
        // With 5000 frames readable, frame 4 starts at 3832 and finds 1168 of its 2048; the other
        // 880 are zeros.
        const std::int64_t inside = std::clamp<std::int64_t>(readFrames - start, 0, kWindow);
        const auto offset = static_cast<std::size_t>(start) * width;
        if (inside == kWindow) {
            analyzer.AnalyzeFrame(interleaved.subspan(offset, kWindow * width), channels, i);
        } else {
            // Refilled for every such window, so nothing of an earlier one remains behind the
            // copied samples.
            padded.assign(kWindow * width, 0.0f);
            const auto count = static_cast<std::size_t>(inside) * width;
            std::copy_n(interleaved.begin() + static_cast<std::ptrdiff_t>(offset), count, padded.begin());
            analyzer.AnalyzeFrame(padded, channels, i);
        }
        // Stored once the frame is done. Relaxed order passes on the number alone and does not
        // order the analysis data for another thread.
        if (lastFrame != nullptr) lastFrame->store(i, std::memory_order_relaxed);
        ++analysed;
    }
    return analysed;
}

int AnalyzeFrames(FrameAnalyzer& analyzer, std::span<const float> interleaved, int channels, int frames,
                  const std::atomic<bool>& cancel) {
    if (channels < 1) return 0;
    const int available = FrameCount(static_cast<std::int64_t>(interleaved.size() / static_cast<std::size_t>(channels)));
    frames = std::clamp(frames, 0, available);
    // Limits reading to the whole frames asked for: with frames = 1, frame 0 sees 1470 sample
    // frames followed by 578 zeros.
    return AnalyzeFrameRange(analyzer, interleaved, channels, 0, frames, frames * kSpacing, cancel);
}

bool AnalyzeSong(FrameAnalyzer& analyzer, std::span<const float> interleaved, int channels, int sampleRate,
                 const std::atomic<bool>& cancel) {
    if (channels < 1 || sampleRate < 1) {
        // Leaves the analyzer prepared for an empty song instead of holding the results of an
        // earlier one.
        analyzer.Init(0, 0.0f);
        return !cancel.load(std::memory_order_relaxed);
    }
    const auto width = static_cast<std::size_t>(channels);
    const std::size_t frames = interleaved.size() / width;
    SongStream stream(analyzer, channels, sampleRate, static_cast<std::int64_t>(frames));
    constexpr std::size_t kBlock = 16384;  // sample frames between two looks at cancel
    for (std::size_t first = 0; first < frames; first += kBlock) {
        if (cancel.load(std::memory_order_relaxed)) return false;
        stream.Push(interleaved.subspan(first * width, std::min(kBlock, frames - first) * width));
    }
    // Catches a cancel that came during the last block, before Finish completes the run. An empty
    // song skips the loop and still gets here.
    if (cancel.load(std::memory_order_relaxed)) return false;
    stream.Finish();
    return true;
}

}  // namespace MX::Rhythm
