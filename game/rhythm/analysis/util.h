#pragma once
// Signal routines of the song analysis. They work in place on arrays the caller owns and keep no shared
// state, so any number of analyses may run them on their own threads.

#include <span>

namespace MX::Rhythm::Util {

// mono[i] = (sum of the channels of sample frame i) / channels * 1.4. channels 0 means samples / mono.
// Throws std::invalid_argument "Sample length is not a multiple of mono length." or
// "Mono length does not match samples length for <channels> channels".
void GetMono(std::span<const float> samples, std::span<float> mono, int channels);

// Forward real FFT of the window in place (the packed layout of DaskelFFT::RealFFT).
void GetSpectrum(std::span<float> samples);

// Magnitudes of a transformed window of N values into N/2 values: m[k] = |X_(k+1)| for k < N/2 - 2,
// then the signed X_0 and X_(N/2). Throws std::invalid_argument
// "SpectrumMagnitude length has to be half of spectrum length." when the lengths disagree.
void GetSpectrumMagnitude(std::span<const float> spectrum, std::span<float> spectrumMagnitude);

// Sum of input[start] .. input[end - 1] in order (clipped to the input); 0 when start >= end.
float Sum(std::span<const float> input, int start, int end);

// Moving average in place, front to back: signal[i] = (sum of signal[j], i - w/2 <= j < i + w/2,
// 1 <= j < length) / w. Earlier positions are already smoothed when later ones read them; position 0
// never contributes. Does nothing for a window below 1.
void Smooth(std::span<float> signal, int windowSize);

// Linear interpolation: up[i * m + j] = s[i] + (s[i + 1] - s[i]) * j / m; the last m values are left as
// they are. Throws std::invalid_argument "UpsampledSignal does not match signal length and multiplier".
void UpsampleSingnal(std::span<const float> signal, std::span<float> upsampledSignal, int multiplier);

}  // namespace MX::Rhythm::Util
