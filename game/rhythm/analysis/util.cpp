/*
 * Reduces a block of samples to mono, transforms a window, takes its magnitudes, and sums, smooths
 * and interpolates curves. GetSpectrum leaves the packed spectrum in the window it was given,
 * which is the layout GetSpectrumMagnitude reads, so the two run in that order. Smooth builds each
 * value on Sum. Where two lengths have to agree, the check comes first and throws before anything
 * is written.
 */
#include "game/rhythm/analysis/util.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "game/rhythm/analysis/fft.h"

namespace MX::Rhythm::Util {

void GetMono(std::span<const float> samples, std::span<float> mono, int channels) {
    // An empty mono is decided apart because the remainder would divide by zero: it is accepted
    // only together with empty samples.
    if (mono.empty() ? !samples.empty() : samples.size() % mono.size() != 0) {
        throw std::invalid_argument("Sample length is not a multiple of mono length.");
    }
    if (mono.empty()) return;
    if (channels == 0) channels = static_cast<int>(samples.size() / mono.size());
    if (channels < 1 || mono.size() * static_cast<std::size_t>(channels) != samples.size()) {
        throw std::invalid_argument("Mono length does not match samples length for " + std::to_string(channels) +
                                    " channels");
    }
    if (channels == 1) {
        // The same sums as below, in a loop the compiler can vectorise (a song read as it decodes is mono).
        for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = (0.0f + samples[i]) * 1.4f;
        return;
    }
    const auto count = static_cast<std::size_t>(channels);
    for (std::size_t i = 0; i < mono.size(); ++i) {
        float sum = 0;
        for (std::size_t c = 0; c < count; ++c) sum += samples[i * count + c];
        mono[i] = sum / static_cast<float>(channels) * 1.4f;
    }
}

void GetSpectrum(std::span<float> samples) {
    // One transform object per thread: its tables are rebuilt only when the window size changes.
    thread_local DaskelFFT fft;
    fft.RealFFT(samples, true);
}

void GetSpectrumMagnitude(std::span<const float> spectrum, std::span<float> spectrumMagnitude) {
    const std::size_t m = spectrumMagnitude.size();
    if (m * 2 != spectrum.size()) {
        throw std::invalid_argument("SpectrumMagnitude length has to be half of spectrum length.");
    }
    if (m < 2) return;
    // The packed spectrum starts with the two real end bins, so bin k + 1 begins at 2k + 2. With 8
    // values m is 4: slots 0 and 1 take bins 1 and 2, and slots 2 and 3 take the end bins.
    for (std::size_t k = 0; k + 2 < m; ++k) {
        const float re = spectrum[2 * k + 2];
        const float im = spectrum[2 * k + 3];
        spectrumMagnitude[k] = std::sqrt(re * re + im * im);
    }
    spectrumMagnitude[m - 2] = spectrum[0];
    spectrumMagnitude[m - 1] = spectrum[1];
}

float Sum(std::span<const float> input, int start, int end) {
    const int first = std::max(start, 0);
    const int last = std::min(end, static_cast<int>(input.size()));
    float sum = 0;
    for (int i = first; i < last; ++i) sum += input[static_cast<std::size_t>(i)];
    return sum;
}

void Smooth(std::span<float> signal, int windowSize) {
    if (windowSize < 1) return;
    const int length = static_cast<int>(signal.size());
    const int half = windowSize / 2;
    for (int i = 0; i < length; ++i) {
        // With a window of 4, position 5 sums positions 3 to 6, of which 3 and 4 are already
        // smoothed. The divisor stays 4 at the ends too, where fewer values are summed.
        const float sum = Sum(signal, std::max(i - half, 1), std::min(i + half, length));
        signal[static_cast<std::size_t>(i)] = sum / static_cast<float>(windowSize);
    }
}

void UpsampleSingnal(std::span<const float> signal, std::span<float> upsampledSignal, int multiplier) {
    if (multiplier < 0 || upsampledSignal.size() != signal.size() * static_cast<std::size_t>(multiplier)) {
        throw std::invalid_argument("UpsampledSignal does not match signal length and multiplier");
    }
    const auto m = static_cast<std::size_t>(multiplier);
    // Values 0 and 4 with multiplier 4 give 0, 1, 2, 3. Writing i + 1 on the left keeps an empty
    // signal from wrapping the unsigned size.
    for (std::size_t i = 0; i + 1 < signal.size(); ++i) {
        const float step = signal[i + 1] - signal[i];
        for (std::size_t j = 0; j < m; ++j) {
            upsampledSignal[i * m + j] = signal[i] + step * static_cast<float>(j) / static_cast<float>(multiplier);
        }
    }
}

}  // namespace MX::Rhythm::Util
