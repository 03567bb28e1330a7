/*
 * Transforms float data in place with a radix-2 FFT, for complex pairs (real, imaginary) or for
 * real samples. TableFFT puts the pairs into bit-reversed order, then runs butterfly stages whose
 * factors come from tables that are rebuilt when the length changes. RealFFT treats n real samples
 * as n / 2 pairs: forward it runs TableFFT and then separates the spectrum, and the inverse joins
 * the spectrum before running TableFFT. Because a new length rewrites the tables, calls on one
 * object must not overlap.
 */
#include "game/rhythm/analysis/fft.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>

namespace MX::Rhythm {
namespace {

void CheckLength(std::size_t length) {
    // The length counts floats, so 2 is a single pair. A power of two has one bit set: 16 & 15 is
    // 0, while 12 & 11 leaves 8 and throws.
    if (length < 2 || (length & (length - 1)) != 0) {
        throw std::invalid_argument("data length " + std::to_string(length) + " in FFT is not a power of 2");
    }
}

void Scale(std::span<float> data, float factor) {
    for (float& value : data) value *= factor;
}

// Reorders the complex pairs into bit-reversed index order.
void BitReverse(std::span<float> data, std::size_t complexCount) {
    std::size_t j = 0;
    for (std::size_t i = 0; i + 1 < complexCount; ++i) {
        // j is i with its bits reversed; the test swaps each pair once, where a second swap would
        // undo the first.
        if (i < j) {
            std::swap(data[2 * i], data[2 * j]);
            std::swap(data[2 * i + 1], data[2 * j + 1]);
        }
        // Adds one to j from the top bit downwards: with 8 pairs j runs 0, 4, 2, 6, 1, 5, 3.
        std::size_t bit = complexCount >> 1;
        while (j & bit) {
            j ^= bit;
            bit >>= 1;
        }
        j |= bit;
    }
}

}  // namespace

void DaskelFFT::BuildTables(std::size_t complexCount) {
    cosTable.clear();
    sinTable.clear();
    // Stage m holds cos(k*pi/m), sin(k*pi/m) for k < m, made by a recurrence in double precision.
    for (std::size_t m = 1; m < complexCount; m *= 2) {
        const double theta = std::numbers::pi / static_cast<double>(m);
        const double half = std::sin(theta / 2);
        // Equals cos(theta) - 1 without the loss of digits that the subtraction suffers at small
        // angles.
        const double alpha = -2 * half * half;
        const double beta = std::sin(theta);
        double wr = 1;
        double wi = 0;
        for (std::size_t k = 0; k < m; ++k) {
            cosTable.push_back(static_cast<float>(wr));
            sinTable.push_back(static_cast<float>(wi));
            const double previous = wr;
            wr += wr * alpha - wi * beta;
            wi += wi * alpha + previous * beta;
        }
    }
    tableSize = complexCount;
}

void DaskelFFT::TableFFT(std::span<float> data, bool forward) {
    CheckLength(data.size());
    const std::size_t n = data.size() / 2;
    if (n != tableSize) BuildTables(n);
    BitReverse(data, n);

    // The directions differ in the sign of the sine alone, so one set of tables serves both.
    const float sign = forward ? static_cast<float>(B) : static_cast<float>(-B);
    std::size_t table = 0;
    for (std::size_t half = 1; half < n; half *= 2) {
        const std::size_t step = 4 * half;  // floats per butterfly group
        // table runs on across the stages in the order BuildTables stored them: 8 pairs use 1 + 2
        // + 4 = 7 entries.
        for (std::size_t m = 0; m < half; ++m, ++table) {
            const float wr = cosTable[table];
            const float wi = sign * sinTable[table];
            for (std::size_t k = 2 * m; k < 2 * n; k += step) {
                const std::size_t j = k + 2 * half;
                const float tr = wr * data[j] - wi * data[j + 1];
                const float ti = wi * data[j] + wr * data[j + 1];
                // The partner is written first, while data[k] still holds its old value.
                data[j] = data[k] - tr;
                data[j + 1] = data[k + 1] - ti;
                data[k] += tr;
                data[k + 1] += ti;
            }
        }
    }
    // The two exponents add up to -1, so a forward and an inverse pass together scale by 1 / n,
    // cancelling the growth of the unscaled butterflies.
    const double exponent = forward ? (A - 1) / 2.0 : -(A + 1) / 2.0;
    Scale(data, static_cast<float>(std::pow(static_cast<double>(n), exponent)));
}

void DaskelFFT::RealFFT(std::span<float> data, bool forward) {
    CheckLength(data.size());
    const std::size_t n = data.size();
    const double theta = B * 2 * std::numbers::pi / static_cast<double>(n);
    const double stepR = std::cos(theta);
    const double stepI = std::sin(theta);

    if (forward) {
        TableFFT(data, true);
        // TableFFT scaled by the n / 2 pairs; the same exponent on 2 turns that into a scale by
        // all n samples.
        Scale(data, static_cast<float>(std::pow(2.0, (A - 1) / 2.0)));
    } else {
        const float dc = data[0];
        // Undoes the packing at the end of the forward pass, where slots 0 and 1 hold the two
        // purely real bins, zero and n / 2: 3 and 1 become 2 and 1 again.
        data[0] = 0.5f * (dc + data[1]);
        data[1] = 0.5f * (dc - data[1]);
    }

    // Splits the half-length complex spectrum into the spectrum of the real sequence, or joins it back.
    double wr = 1;
    double wi = 0;
    for (std::size_t j = 1; j <= n / 4; ++j) {
        const double previous = wr;
        wr = wr * stepR - wi * stepI;
        wi = wi * stepR + previous * stepI;
        const float cr = static_cast<float>(wr);
        const float ci = static_cast<float>(wi);
        // Each pass handles a bin and its mirror: n = 16 pairs 1 with 7, 2 with 6, 3 with 5, and 4
        // with itself. All four values are read before any is written, since each result needs
        // both bins.
        const std::size_t k = n / 2 - j;
        const float jr = data[2 * j], ji = data[2 * j + 1];
        const float kr = data[2 * k], ki = data[2 * k + 1];
        if (forward) {
            const float a = (jr - kr) * ci;
            const float b = (ji + ki) * cr;
            const float c = (jr - kr) * cr;
            const float d = (ji + ki) * ci;
            const float e = jr + kr;
            const float f = ji - ki;
            data[2 * j] = 0.5f * (e + (a + b));
            data[2 * j + 1] = 0.5f * (f + (d - c));
            data[2 * k] = 0.5f * (e - (b + a));
            data[2 * k + 1] = 0.5f * ((d - c) - f);
        } else {
            // even part E = (X_j + conj X_k) / 2, odd part O = conj(w) * (X_j - conj X_k) / 2
            const float er = 0.5f * (jr + kr);
            const float ei = 0.5f * (ji - ki);
            const float dr = 0.5f * (jr - kr);
            const float di = 0.5f * (ji + ki);
            const float orr = cr * dr + ci * di;
            const float oi = cr * di - ci * dr;
            data[2 * j] = er - oi;
            data[2 * j + 1] = ei + orr;
            data[2 * k] = er + oi;
            data[2 * k + 1] = orr - ei;
        }
    }

    if (forward) {
        const float dc = data[0];
        data[0] = dc + data[1];
        data[1] = dc - data[1];
    } else {
        TableFFT(data, false);
        Scale(data, static_cast<float>(std::pow(2.0, (1 - A) / 2.0)));
    }
}

}  // namespace MX::Rhythm
