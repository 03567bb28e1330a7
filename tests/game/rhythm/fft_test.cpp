/*
 * Checks DaskelFFT against a slow transform computed directly from the sum in double precision.
 * Seeded random values go through RealFFT or TableFFT, which overwrite the vector they are given,
 * and the result is compared bin by bin with NaiveDft of the same input. A round trip shows that
 * backward undoes forward, and the last test covers the lengths that are refused.
 */
#include "game/rhythm/analysis/fft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "tests/game/rhythm/fixtures.h"

namespace MX::Rhythm {
namespace {

using Complex = std::complex<double>;

// X_k = (1/sqrt n) * sum x_j e^(sign * 2 pi i j k / n), in double precision.
std::vector<Complex> NaiveDft(const std::vector<Complex>& x, int sign) {
    const std::size_t n = x.size();
    std::vector<Complex> out(n);
    for (std::size_t k = 0; k < n; ++k) {
        Complex sum = 0;
        for (std::size_t j = 0; j < n; ++j) {
            // The factor repeats once j * k reaches n, so the modulo changes no term but keeps the
            // angle below one full turn, where it is most accurate.
            sum += x[j] * std::polar(1.0, sign * 2 * std::numbers::pi * static_cast<double>(j * k % n) /
                                              static_cast<double>(n));
        }
        out[k] = sum / std::sqrt(static_cast<double>(n));
    }
    return out;
}

std::vector<float> RandomValues(std::size_t n, unsigned seed) {
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> value(-1.0f, 1.0f);
    std::vector<float> data(n);
    for (float& v : data) v = value(random);
    return data;
}

class RealFFTSizes : public ::testing::TestWithParam<std::size_t> {};

// For real input, bins 0 and n / 2 have no imaginary part, so their real parts share the first two
// floats. Bins above n / 2 mirror the lower ones as conjugates and are not stored. With n = 2 the
// loop has no bins left to check.
TEST_P(RealFFTSizes, ForwardMatchesNaiveDftInPackedLayout) {
    const std::size_t n = GetParam();
    std::vector<float> data = RandomValues(n, 7);
    std::vector<Complex> input(data.begin(), data.end());
    const std::vector<Complex> expected = NaiveDft(input, +1);

    DaskelFFT fft;
    fft.RealFFT(data, true);
    // The allowance grows with the length, from about 3e-5 at 2 values to about 9e-4 at 2048.
    const double tolerance = 2e-5 * std::sqrt(static_cast<double>(n));
    EXPECT_NEAR(data[0], expected[0].real(), tolerance);
    EXPECT_NEAR(data[1], expected[n / 2].real(), tolerance);
    for (std::size_t k = 1; k < n / 2; ++k) {
        EXPECT_NEAR(data[2 * k], expected[k].real(), tolerance) << "bin " << k;
        EXPECT_NEAR(data[2 * k + 1], expected[k].imag(), tolerance) << "bin " << k;
    }
}

TEST_P(RealFFTSizes, BackwardRestoresTheValues) {
    const std::vector<float> original = RandomValues(GetParam(), 11);
    std::vector<float> data = original;
    DaskelFFT fft;
    fft.RealFFT(data, true);
    // No scaling is needed in between, as each direction already carries its factor of 1 / sqrt n.
    fft.RealFFT(data, false);
    for (std::size_t i = 0; i < data.size(); ++i) EXPECT_NEAR(data[i], original[i], 1e-5) << i;
}

INSTANTIATE_TEST_SUITE_P(PowersOfTwo, RealFFTSizes, ::testing::Values(2u, 4u, 8u, 64u, 2048u));

TEST(TableFFT, MatchesNaiveDftBothWays) {
    // 512 floats are 256 complex values, real and imaginary parts in turn.
    const std::vector<float> values = RandomValues(2 * 256, 3);
    std::vector<Complex> input;
    for (std::size_t i = 0; i < values.size(); i += 2) input.emplace_back(values[i], values[i + 1]);

    DaskelFFT fft;
    for (const bool forward : {true, false}) {
        std::vector<float> data = values;
        fft.TableFFT(data, forward);
        const std::vector<Complex> expected = NaiveDft(input, forward ? +1 : -1);
        for (std::size_t k = 0; k < expected.size(); ++k) {
            EXPECT_NEAR(data[2 * k], expected[k].real(), 1e-4) << forward << " bin " << k;
            EXPECT_NEAR(data[2 * k + 1], expected[k].imag(), 1e-4) << forward << " bin " << k;
        }
    }
}

TEST(DaskelFFT, LengthsThatAreNoPowerOfTwoAreRefusedWithTheirLength) {
    DaskelFFT fft;
    // 0 and 1 are refused too. The length in the message counts floats, not complex values, for
    // TableFFT as well.
    for (const std::size_t n : {0u, 1u, 3u, 6u, 1000u, 2047u}) {
        std::vector<float> data(n, 1.0f);
        const std::string expected = "data length " + std::to_string(n) + " in FFT is not a power of 2";
        Fixtures::ExpectInvalidArgument([&] { fft.RealFFT(data, true); }, expected);
        Fixtures::ExpectInvalidArgument([&] { fft.TableFFT(data, false); }, expected);
    }
}

}  // namespace
}  // namespace MX::Rhythm
