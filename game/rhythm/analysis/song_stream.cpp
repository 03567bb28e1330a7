#include "game/rhythm/analysis/song_stream.h"

#include <algorithm>
#include <climits>

#include "game/rhythm/analysis/analysis_input.h"
#include "game/rhythm/analysis/song_analysis.h"

namespace MX::Rhythm {
namespace {

constexpr std::int64_t kWindow = FrameAnalyzer::fftWindowSize;
constexpr std::int64_t kSpacing = FrameAnalyzer::frameSpacing;

// A file may claim any length: a larger guess starts at this many seconds and grows from there.
constexpr std::int64_t kLargestGuessSeconds = 600;

std::int64_t WindowStart(int frame) { return std::max<std::int64_t>(frame * kSpacing - kWindow, 0); }

}  // namespace

SongStream::SongStream(FrameAnalyzer& analyzer, int channels, int sampleRate, std::int64_t expectedFrames)
    : analyzer_(analyzer), channels_(std::max(channels, 1)), window_(kWindow) {
    if (sampleRate != kAnalysisRate) resampler_ = std::make_unique<MonoResampler>(sampleRate, kAnalysisRate);
    const std::int64_t guess = std::clamp<std::int64_t>(expectedFrames, 0, kLargestGuessSeconds * sampleRate);
    analyzer_.Init(FrameCount(AnalysisFrames(guess, sampleRate)), FrameLength(kAnalysisRate));
}

void SongStream::Push(std::span<const float> interleaved) {
    const auto width = static_cast<std::size_t>(channels_);
    const std::size_t frames = interleaved.size() / width;
    std::vector<float>& mono = resampler_ ? mixed_ : held_;
    if (resampler_) mixed_.clear();
    const std::size_t at = mono.size();
    mono.resize(at + frames);
    float* out = mono.data() + at;
    const float* in = interleaved.data();
    const auto count = static_cast<float>(channels_);
    for (std::size_t i = 0; i < frames; ++i, in += width) {
        float sum = 0;
        for (std::size_t c = 0; c < width; ++c) sum += in[c];
        out[i] = sum / count;
    }
    if (resampler_) resampler_->Push(mixed_, held_);
    samples_ = base_ + static_cast<std::int64_t>(held_.size());
    // Frame i exists once (i + 1) x spacing samples have come, and is not the last once (i + 2) x spacing
    // have: the last one is analysed by Finish, when the song's length is known.
    for (; (next_ + 2) * kSpacing <= samples_ && next_ < INT_MAX - 2; ++next_) {
        if (next_ + 2 > analyzer_.totalFrames()) analyzer_.Resize(std::max(analyzer_.totalFrames() * 2, next_ + 2));
        Analyze(next_, samples_);
    }
    const std::int64_t needed = WindowStart(next_);
    if (needed - base_ >= kWindow * 16) {
        held_.erase(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(needed - base_));
        base_ = needed;
    }
}

int SongStream::Finish() {
    if (resampler_) {
        resampler_->Finish(held_);
        samples_ = base_ + static_cast<std::int64_t>(held_.size());
    }
    const int total = FrameCount(samples_);
    analyzer_.Resize(total);
    for (; next_ < total; ++next_) Analyze(next_, total * kSpacing);
    if (analyzer_.calculateTempo()) {
        analyzer_.beatTracker().FillStart();
        analyzer_.beatTracker().FillEnd();
    }
    return total;
}

// Frame i reads the window that ends where it begins (the first one for frames 0 and 1), zero past the
// samples the song's whole frames hold.
void SongStream::Analyze(int frame, std::int64_t readSamples) {
    const std::int64_t start = WindowStart(frame);
    const std::int64_t inside = std::clamp<std::int64_t>(std::min(readSamples, samples_) - start, 0, kWindow);
    const auto from = held_.begin() + static_cast<std::ptrdiff_t>(start - base_);
    std::fill(std::copy_n(from, inside, window_.begin()), window_.end(), 0.0f);
    analyzer_.AnalyzeFrame(window_, 1, frame);
}

}  // namespace MX::Rhythm
