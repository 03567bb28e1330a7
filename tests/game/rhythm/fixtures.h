#pragma once
// Signals made in code for the rhythm tests.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace MX::Rhythm::Fixtures {

// Interleaved samples of `frames` sample frames at `rate` with a short decaying 2 kHz click every `period`
// sample frames, starting at `first`.
inline std::vector<float> ClickTrack(std::size_t frames, int channels, std::size_t period, std::size_t first = 0,
                                     int rate = 44100) {
    std::vector<float> samples(frames * static_cast<std::size_t>(channels), 0.0f);
    const auto click = static_cast<std::size_t>(rate / 100);  // 10 ms
    for (std::size_t start = first; start < frames; start += period) {
        for (std::size_t k = 0; k < click && start + k < frames; ++k) {
            const double t = static_cast<double>(k) / rate;
            const auto value =
                static_cast<float>(0.8 * std::exp(-t * 400.0) * std::sin(2 * 3.141592653589793 * 2000.0 * t));
            for (int c = 0; c < channels; ++c)
                samples[(start + k) * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] = value;
        }
    }
    return samples;
}

// A flux of `value` every `period` frames (from frame `period`), 0 elsewhere.
inline std::vector<float> PulseTrain(int frames, int period, float value = 10.0f) {
    std::vector<float> flux(static_cast<std::size_t>(frames), 0.0f);
    for (int f = period; f < frames; f += period) flux[static_cast<std::size_t>(f)] = value;
    return flux;
}

// Expects call to throw std::invalid_argument with exactly this text.
template <typename Call>
void ExpectInvalidArgument(Call call, const std::string& text) {
    try {
        call();
        ADD_FAILURE() << "no error, expected: " << text;
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(error.what(), text);
    }
}

}  // namespace MX::Rhythm::Fixtures
