#pragma once
// In-place FFTs in single precision. Both directions are scaled by 1/sqrt(n) (A = 0) and the forward
// transform uses the exponent sign +1 (B = 1): X_k = (1/sqrt n) * sum x_j * e^(+2*pi*i*j*k/n).

#include <cstddef>
#include <span>
#include <vector>

namespace MX::Rhythm {

class DaskelFFT {
public:
    static constexpr int A = 0;  // scaling: n^((A - 1) / 2) forward
    static constexpr int B = 1;  // sign of the forward exponent

    // Real FFT of N values in place (N a power of two, at least 2). Forward packs the spectrum as
    // data[0] = X_0, data[1] = X_(N/2) and data[2k], data[2k+1] = Re, Im of X_k for 0 < k < N/2;
    // backward takes that layout back to the N values.
    // Throws std::invalid_argument "data length N in FFT is not a power of 2".
    void RealFFT(std::span<float> data, bool forward);

    // Complex FFT in place on interleaved (re, im) pairs (length a power of two, at least 2), with
    // twiddle factors from tables built for the size. Throws like RealFFT.
    void TableFFT(std::span<float> data, bool forward);

private:
    void BuildTables(std::size_t complexCount);

    std::vector<float> cosTable;
    std::vector<float> sinTable;
    std::size_t tableSize = 0;
};

}  // namespace MX::Rhythm
