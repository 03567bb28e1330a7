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
    static const auto table = [] {
        std::array<float, kZeroCrossings * kTableSteps + 2> values{};
        for (std::size_t i = 0; i < values.size(); ++i) {
            const double v = static_cast<double>(i) / kTableSteps;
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

float Kernel(double v) {
    const double at = std::abs(v) * kTableSteps;
    const auto i = static_cast<std::size_t>(at);
    const auto& table = KernelTable();
    if (i + 1 >= table.size()) return 0.0f;
    const auto fraction = static_cast<float>(at - static_cast<double>(i));
    return table[i] + (table[i + 1] - table[i]) * fraction;
}

}  // namespace

std::int64_t ResampledLength(std::int64_t frames, int fromRate, int toRate) {
    if (frames <= 0 || fromRate <= 0 || toRate <= 0) return 0;
    // frames * toRate fits: frames stay far below 2^63 / 2^20 for any song that fits in memory.
    return frames * toRate / fromRate;
}

std::vector<float> ResampleToMono(std::span<const float> interleaved, int channels, int fromRate, int toRate) {
    if (channels < 1 || fromRate <= 0 || toRate <= 0) return {};
    const auto width = static_cast<std::size_t>(channels);
    const auto frames = static_cast<std::int64_t>(interleaved.size() / width);
    std::vector<float> out(static_cast<std::size_t>(ResampledLength(frames, fromRate, toRate)));
    const double step = static_cast<double>(fromRate) / toRate;    // input frames per output sample
    const double cutoff = std::min(1.0, static_cast<double>(toRate) / fromRate);  // of the input's half rate
    const double reach = kZeroCrossings / cutoff;                  // input frames each side of a sample

    std::vector<float> mono;
    const auto total = static_cast<std::int64_t>(out.size());
    for (std::int64_t first = 0; first < total; first += kBlock) {
        const std::int64_t last = std::min(first + kBlock, total);
        const auto low = std::max<std::int64_t>(0, static_cast<std::int64_t>(std::ceil(first * step - reach)));
        const auto high = std::min<std::int64_t>(frames - 1, static_cast<std::int64_t>((last - 1) * step + reach));
        mono.assign(static_cast<std::size_t>(std::max<std::int64_t>(high - low + 1, 0)), 0.0f);
        for (std::size_t k = 0; k < mono.size(); ++k) {
            const float* frame = interleaved.data() + (static_cast<std::size_t>(low) + k) * width;
            float sum = 0;
            for (std::size_t c = 0; c < width; ++c) sum += frame[c];
            mono[k] = sum / static_cast<float>(channels);
        }
        for (std::int64_t n = first; n < last; ++n) {
            const double t = static_cast<double>(n) * step;
            const auto from = std::max(low, static_cast<std::int64_t>(std::ceil(t - reach)));
            const auto to = std::min(high, static_cast<std::int64_t>(std::floor(t + reach)));
            float sum = 0;
            for (std::int64_t k = from; k <= to; ++k) {
                sum += mono[static_cast<std::size_t>(k - low)] * Kernel((t - static_cast<double>(k)) * cutoff);
            }
            out[static_cast<std::size_t>(n)] = sum * static_cast<float>(cutoff);
        }
    }
    return out;
}

}  // namespace MX::Rhythm
