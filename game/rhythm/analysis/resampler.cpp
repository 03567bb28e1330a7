/*
 * Resamples by summing input samples under a windowed sinc centred on each output position.
 * MonoResampler keeps just the stretch of input that later outputs still read, so a signal can
 * arrive in pieces; Push gives the outputs whose input is complete and Finish the rest, cut off at
 * the last input. ResampleToMono mixes the channels block by block and runs the same path.
 * Positions are counted from the start of the signal, so the size of the pieces does not alter the
 * result.
 */
#include "game/rhythm/analysis/resampler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace MX::Rhythm {
namespace {

constexpr int kZeroCrossings = 12;  // each side of the kernel
constexpr int kTableSteps = 256;    // kernel values per zero crossing, interpolated between
constexpr std::int64_t kBlock = 4096;  // output samples per mixed block of input

// sinc(v) under a Blackman window over [-kZeroCrossings, kZeroCrossings], for v = i / kTableSteps.
const std::array<float, kZeroCrossings * kTableSteps + 2>& KernelTable() {
    // Built once, on first use; later calls share the table.
    static const auto table = [] {
        std::array<float, kZeroCrossings * kTableSteps + 2> values{};
        for (std::size_t i = 0; i < values.size(); ++i) {
            const double v = static_cast<double>(i) / kTableSteps;
            // The entries from v = 12 on stay zero. The extra one at the end lets Kernel read
            // table[i + 1] when it lands exactly on the kernel's edge.
            if (v >= kZeroCrossings) continue;
            const double x = std::numbers::pi * v;
            const double sinc = i == 0 ? 1.0 : std::sin(x) / x;
            const double w = std::numbers::pi * v / kZeroCrossings;
            values[i] = static_cast<float>(sinc * (0.42 + 0.5 * std::cos(w) + 0.08 * std::cos(2 * w)));
        }
        return values;
    }();
    return table;
}

// The kernel is symmetric, so the sign of v is dropped. For v = -1.001 the position is 256.256:
// entry 256 plus 0.256 of the way to entry 257.
float Kernel(double v) {
    const double at = std::abs(v) * kTableSteps;
    const auto i = static_cast<std::size_t>(at);
    const auto& table = KernelTable();
    if (i + 1 >= table.size()) return 0.0f;
    const auto fraction = static_cast<float>(at - static_cast<double>(i));
    return table[i] + (table[i + 1] - table[i]) * fraction;
}

}  // namespace

// Multiplies before dividing so that only the final result is rounded down: 100 frames from 48000
// to 44100 give 4410000 / 48000 = 91.
std::int64_t ResampledLength(std::int64_t frames, int fromRate, int toRate) {
    if (frames <= 0 || fromRate <= 0 || toRate <= 0) return 0;
    // frames * toRate fits: frames stay far below 2^63 / 2^20 for any song that fits in memory.
    return frames * toRate / fromRate;
}

// From 48000 to 44100 the step is 1.088, the cutoff 0.919 and the reach 12 / 0.919 = 13.06: going
// down widens the kernel to filter out what the lower rate cannot hold. Going up leaves the cutoff
// at 1 and the reach at 12. reach_ reads cutoff_, so cutoff_ must stay declared before it.
MonoResampler::MonoResampler(int fromRate, int toRate)
    : fromRate_(fromRate),
      toRate_(toRate),
      step_(static_cast<double>(fromRate) / toRate),
      cutoff_(std::min(1.0, static_cast<double>(toRate) / fromRate)),
      reach_(kZeroCrossings / cutoff_) {}

void MonoResampler::Push(std::span<const float> mono, std::vector<float>& out) {
    held_.insert(held_.end(), mono.begin(), mono.end());
    inputs_ += static_cast<std::int64_t>(mono.size());
    // Output n reads input up to floor(n * step + reach): those whose reach has all come are given.
    const auto ready = static_cast<std::int64_t>(std::floor((static_cast<double>(inputs_) - 1 - reach_) / step_)) + 1;
    // With equal rates and 100 inputs, ready is 88, as output 87 reads up to input 99. Too little
    // input makes it zero or negative, and nothing is emitted.
    Emit(ready, inputs_ - 1, out);
}

void MonoResampler::Finish(std::vector<float>& out) { Emit(ResampledLength(inputs_, fromRate_, toRate_), inputs_ - 1, out); }

void MonoResampler::Emit(std::int64_t end, std::int64_t lastInput, std::vector<float>& out) {
    for (std::int64_t n = next_; n < end; ++n) {
        const double t = static_cast<double>(n) * step_;
        // The kernel is cut at both ends of the signal; input outside it counts as silence.
        const auto from = std::max<std::int64_t>(0, static_cast<std::int64_t>(std::ceil(t - reach_)));
        const auto to = std::min(lastInput, static_cast<std::int64_t>(std::floor(t + reach_)));
        float sum = 0;
        for (std::int64_t k = from; k <= to; ++k) {
            sum += held_[static_cast<std::size_t>(k - base_)] * Kernel((t - static_cast<double>(k)) * cutoff_);
        }
        // A kernel widened by 1 / cutoff sums to about 1 / cutoff, so this scaling keeps the
        // level.
        out.push_back(sum * static_cast<float>(cutoff_));
    }
    next_ = std::max(next_, end);
    // Input no later output reads is let go, a block at a time.
    const auto needed = std::max<std::int64_t>(0, static_cast<std::int64_t>(std::ceil(static_cast<double>(next_) * step_ - reach_)));
    // Erasing from the front moves all that remains, so it waits until 4096 samples can go. base_
    // must move by the same amount, or held_ would be read at the wrong place.
    if (needed - base_ >= kBlock) {
        held_.erase(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(needed - base_));
        base_ = needed;
    }
}

std::vector<float> ResampleToMono(std::span<const float> interleaved, int channels, int fromRate, int toRate) {
    if (channels < 1 || fromRate <= 0 || toRate <= 0) return {};
    const auto width = static_cast<std::size_t>(channels);
    // Samples after the last whole frame are dropped.
    const std::size_t frames = interleaved.size() / width;
    std::vector<float> out;
    out.reserve(static_cast<std::size_t>(ResampledLength(static_cast<std::int64_t>(frames), fromRate, toRate)));
    MonoResampler resampler(fromRate, toRate);
    std::vector<float> mono;
    for (std::size_t first = 0; first < frames; first += kBlock) {
        const std::size_t count = std::min<std::size_t>(kBlock, frames - first);
        mono.resize(count);
        for (std::size_t k = 0; k < count; ++k) {
            const float* frame = interleaved.data() + (first + k) * width;
            float sum = 0;
            for (std::size_t c = 0; c < width; ++c) sum += frame[c];
            mono[k] = sum / static_cast<float>(channels);
        }
        resampler.Push(mono, out);
    }
    resampler.Finish(out);
    return out;
}

}  // namespace MX::Rhythm
