/*
 * Pins down the numeric behaviour of the analysis helpers with small inputs whose results can be
 * worked out by hand: spectrum magnitudes, mixing to mono, smoothing, upsampling and range sums.
 * The tests are independent and share only the window length and the Magnitudes helper. Several
 * fix details that a tidier implementation would change, such as the order of the bins, the factor
 * 1.4 and smoothing over values already rewritten. Length mismatches are checked by their exact
 * exception texts.
 */
#include "game/rhythm/analysis/util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tests/game/rhythm/fixtures.h"

namespace MX::Rhythm {
namespace {

constexpr std::size_t kWindow = 2048;

// Magnitudes of a window of mono values through the analysis' own steps.
std::vector<float> Magnitudes(std::vector<float> window) {
    Util::GetSpectrum(window);
    std::vector<float> magnitudes(window.size() / 2);
    Util::GetSpectrumMagnitude(window, magnitudes);
    return magnitudes;
}

struct LayoutCase {
    const char* name;
    std::vector<float> window;
    std::size_t bin;  // the one non-zero position
    float value;
};

TEST(SpectrumMagnitude, LayoutPutsTheBinsFirstAndTheSignedDcAndNyquistLast) {
    // The expected values follow from a transform scaled by 1/sqrt(N). A constant 0.5 sums to
    // 1024, and 1024 / sqrt(2048) is 0.5 * root; a cosine of amplitude 1 puts N/2 into its bin,
    // which gives root / 2.
    const float root = std::sqrt(static_cast<float>(kWindow));
    std::vector<float> alternating(kWindow);
    std::vector<float> negative(kWindow, -0.5f);
    std::vector<float> cosine(kWindow);
    for (std::size_t i = 0; i < kWindow; ++i) {
        alternating[i] = i % 2 == 0 ? 1.0f : -1.0f;
        // The angle is computed in double and narrowed only at the end, which keeps rounding well
        // inside the 2e-3 allowed below.
        cosine[i] = static_cast<float>(std::cos(2 * std::numbers::pi * 100.0 * static_cast<double>(i) / kWindow));
    }
    const std::vector<LayoutCase> cases = {
        {"zeros", std::vector<float>(kWindow, 0.0f), 0, 0.0f},
        {"constant", std::vector<float>(kWindow, 0.5f), 1022, 0.5f * root},
        {"negative constant keeps its sign", negative, 1022, -0.5f * root},
        {"alternating is the N/2 term", alternating, 1023, root},
        {"cosine at frequency bin 100 lands at position 99", cosine, 99, root / 2},
    };
    for (const LayoutCase& c : cases) {
        const std::vector<float> magnitudes = Magnitudes(c.window);
        ASSERT_EQ(magnitudes.size(), 1024u);
        for (std::size_t k = 0; k < magnitudes.size(); ++k) {
            // Every other position must be near zero, so a value that leaks into or is repeated at
            // a second position fails as well. For the zeros case the expected value is 0
            // everywhere.
            const float expected = k == c.bin ? c.value : 0.0f;
            EXPECT_NEAR(magnitudes[k], expected, 2e-3) << c.name << " at " << k;
        }
    }
}

TEST(SpectrumMagnitude, RefusesAnArrayOtherThanHalfTheSpectrum) {
    std::vector<float> spectrum(2048);
    // One too short, the full spectrum length, and empty.
    for (const std::size_t size : {1023u, 2048u, 0u}) {
        std::vector<float> magnitudes(size);
        Fixtures::ExpectInvalidArgument([&] { Util::GetSpectrumMagnitude(spectrum, magnitudes); },
                                        "SpectrumMagnitude length has to be half of spectrum length.");
    }
}

TEST(GetMono, MixesChannelsToTheirMeanTimes1_4) {
    struct Case {
        std::vector<float> samples;
        std::size_t monoLength;
        int channels;
        std::vector<float> expected;
    };
    // In the first case the pairs (1, 3) and (-2, 2) have means 2 and 0, giving 2.8 and 0. In the
    // last, 6 samples over 2 mono values mean 3 channels, with means 2 and 5, giving 2.8 and 7.
    const std::vector<Case> cases = {
        {{1, 3, -2, 2}, 2, 2, {2.8f, 0.0f}},
        {{0.5f, 1}, 2, 1, {0.7f, 1.4f}},
        {{1, 2, 3, 4, 5, 6}, 2, 0, {2.8f, 7.0f}},  // 0 channels: taken from the lengths (3)
    };
    for (const Case& c : cases) {
        std::vector<float> mono(c.monoLength);
        Util::GetMono(c.samples, mono, c.channels);
        for (std::size_t i = 0; i < mono.size(); ++i) EXPECT_FLOAT_EQ(mono[i], c.expected[i]) << i;
    }
    // A full-size window, checked at its last value, shows that the mix reaches the end of the
    // buffer.
    std::vector<float> stereo(4096, 1.0f);
    std::vector<float> mono(2048);
    Util::GetMono(stereo, mono, 2);
    EXPECT_FLOAT_EQ(mono[2047], 1.4f);
}

TEST(GetMono, MismatchedLengthsRaiseTheirTexts) {
    std::vector<float> mono(2048);
    const std::vector<float> odd(4095);
    const std::vector<float> stereo(4096);
    Fixtures::ExpectInvalidArgument([&] { Util::GetMono(odd, mono, 2); },
                                    "Sample length is not a multiple of mono length.");
    // 4096 is a multiple of 2048, so this input passes the first check and fails only because 3
    // channels would need 6144 samples.
    Fixtures::ExpectInvalidArgument([&] { Util::GetMono(stereo, mono, 3); },
                                    "Mono length does not match samples length for 3 channels");
}

TEST(Smooth, RewritesInPlaceFrontToBackWithoutPositionZero) {
    struct Case {
        std::vector<float> signal;
        int window;
        std::vector<float> expected;
    };
    // Each sum is divided by the whole window even where fewer values are in reach. In the second
    // case position 0 gets 4 / 4 = 1, position 1 gets (4 + 8) / 4 = 3, and position 2 gets (3 + 8
    // + 4) / 4 = 3.75, using the 3 just written.
    const std::vector<Case> cases = {
        // h = 1: position 0 sums nothing, 1 sums [1], 2 sums [1, 2] with [1] already smoothed.
        {{8, 4, 6, 10}, 2, {0, 2, 4, 7}},
        // h = 2: position i sums i-2 .. i+1 from position 1 on.
        {{9, 4, 8, 4, 8}, 4, {1, 3, 3.75f, 4.6875f, 4.109375f}},
        {{5, 6}, 0, {5, 6}},  // no window: unchanged
    };
    for (const Case& c : cases) {
        std::vector<float> signal = c.signal;
        Util::Smooth(signal, c.window);
        for (std::size_t i = 0; i < signal.size(); ++i) EXPECT_FLOAT_EQ(signal[i], c.expected[i]) << i;
    }
}

TEST(UpsampleSingnal, InterpolatesAndLeavesTheLastStepUnwritten) {
    const std::vector<float> signal = {0, 4, 2};
    // The fill of -1 marks what the call leaves alone: the last signal value has no successor to
    // interpolate towards, so its two slots keep the -1.
    std::vector<float> up(6, -1.0f);
    Util::UpsampleSingnal(signal, up, 2);
    EXPECT_EQ(up, (std::vector<float>{0, 2, 4, 3, -1, -1}));

    std::vector<float> wrong(5);
    Fixtures::ExpectInvalidArgument([&] { Util::UpsampleSingnal(signal, wrong, 2); },
                                    "UpsampledSignal does not match signal length and multiplier");
}

TEST(Sum, AddsTheHalfOpenRange) {
    const std::vector<float> values = {1, 2, 3, 4};
    EXPECT_FLOAT_EQ(Util::Sum(values, 1, 3), 5.0f);
    EXPECT_FLOAT_EQ(Util::Sum(values, 3, 3), 0.0f);
    // A reversed range adds nothing, just like an empty one.
    EXPECT_FLOAT_EQ(Util::Sum(values, 3, 1), 0.0f);
}

}  // namespace
}  // namespace MX::Rhythm
