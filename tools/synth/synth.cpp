/*
 * Generates tones and noise sample by sample and offers in-place processing to shape and combine
 * them. Both renderers turn seconds into frames, then multiply a source by the envelope level at
 * each frame. Oscillator phase and filter state live only within one call, whereas a Noise object
 * carries its state from call to call.
 */
#include "tools/synth/synth.h"

#include <algorithm>
#include <cmath>

namespace synth {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Phase counts cycles, not radians, and only its fractional part matters. The triangle starts at
// -1 and peaks at 1 halfway through.
float WaveAt(Wave wave, double phase, float duty) {
    const double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return static_cast<float>(std::sin(kTwoPi * p));
        case Wave::Square: return p < duty ? 1.0f : -1.0f;
        case Wave::Saw: return static_cast<float>(2.0 * p - 1.0);
        case Wave::Triangle: return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
    }
    return 0.0f;
}

// Exponential glide from a to b at fraction t.
double Glide(double a, double b, double t) { return a * std::pow(b / a, t); }

}  // namespace

// A xorshift step never leaves zero, which is why the constructor replaces a zero seed with 1.
float Noise::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

float Envelope::Level(double t, double length) const {
    double level;
    if (t < attack) {
        level = t / std::max(attack, 1e-6f);
    } else {
        const double since = t - attack;
        level = sustain + (1.0 - sustain) * std::exp(-since / std::max(decay, 1e-6f));
    }
    // The release is counted back from the end, so it fades within the given length and adds no
    // tail.
    const double left = length - t;
    if (left < release) level *= std::max(left, 0.0) / std::max(release, 1e-6f);
    return static_cast<float>(level);
}

// Rounds to the nearest frame, so 0.125 s is 5512.5 and becomes 5513; negative times count as
// zero.
std::size_t Frames(double seconds) { return static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * kRate)); }

Signal Render(const Tone& tone, double seconds, const Envelope& envelope, float gain) {
    Signal out(Frames(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Both ends must be above zero for the exponential glide. Going from 160 to 42 Hz, the
        // halfway point is about 82 Hz, not the linear 101.
        double hz = Glide(tone.from, tone.to, t / seconds);
        if (tone.vibratoDepth > 0) hz *= 1.0 + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoHz * t);
        out[i] = gain * envelope.Level(t, seconds) * WaveAt(tone.wave, phase, tone.duty);
        // Summing the phase keeps the wave continuous while the frequency changes.
        phase += hz / kRate;
    }
    return out;
}

Signal RenderNoise(Noise& noise, double seconds, const Envelope& envelope, float from, float to, float gain) {
    Signal out(Frames(seconds));
    float state = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double cutoff = Glide(from, to, t / seconds);
        const auto alpha = static_cast<float>(1.0 - std::exp(-kTwoPi * cutoff / kRate));
        state += alpha * (noise.Next() - state);
        out[i] = gain * envelope.Level(t, seconds) * state;
    }
    return out;
}

void MixAt(Signal& target, const Signal& source, double seconds, float gain, bool wrap) {
    const std::size_t start = Frames(seconds);
    // After growing, every index is inside the target, so the modulo below only takes effect when
    // wrapping. An empty target cannot wrap and is left alone.
    if (!wrap && target.size() < start + source.size()) target.resize(start + source.size(), 0.0f);
    if (target.empty()) return;
    for (std::size_t i = 0; i < source.size(); ++i) target[(start + i) % target.size()] += gain * source[i];
}

void LowPass(Signal& signal, float cutoff) {
    const auto alpha = static_cast<float>(1.0 - std::exp(-kTwoPi * cutoff / kRate));
    float state = 0;
    for (float& sample : signal) sample = state += alpha * (sample - state);
}

void HighPass(Signal& signal, float cutoff) {
    const auto alpha = static_cast<float>(1.0 - std::exp(-kTwoPi * cutoff / kRate));
    float low = 0;
    for (float& sample : signal) {
        // Tracks the low frequencies and subtracts them, leaving the highs.
        low += alpha * (sample - low);
        sample -= low;
    }
}

void Saturate(Signal& signal, float drive) {
    // Scaled so that an input of 1 gives 0.99 at any positive drive; zero would divide by zero.
    const float scale = 1.0f / std::tanh(drive);
    for (float& sample : signal) sample = std::tanh(sample * drive) * scale * 0.99f;
}

void Normalize(Signal& signal, float peak) {
    float loudest = 0;
    for (float sample : signal) loudest = std::max(loudest, std::abs(sample));
    // Silence has no peak to scale from and would divide by zero.
    if (loudest <= 0) return;
    for (float& sample : signal) sample *= peak / loudest;
}

float NoteHz(int note) { return static_cast<float>(440.0 * std::pow(2.0, (note - 69) / 12.0)); }

}  // namespace synth
