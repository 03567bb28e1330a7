#pragma once
// The building blocks of the game's own sounds: oscillators with pitch sweeps, noise, envelopes and
// simple filters over mono float signals at one rate. Everything is deterministic: noise comes from a
// seeded generator, so every run writes the same samples.

#include <cstdint>
#include <vector>

namespace synth {

inline constexpr int kRate = 44100;

using Signal = std::vector<float>;

// A small seeded generator of white noise in [-1, 1].
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
    float Next();

private:
    std::uint32_t state_;
};

enum class Wave { Sine, Square, Saw, Triangle };

// Attack rises linearly, then the level falls exponentially (time constant `decay`) towards `sustain`,
// and the last `release` seconds fade to silence.
struct Envelope {
    float attack = 0.002f;
    float decay = 0.1f;
    float sustain = 0.0f;
    float release = 0.01f;
    float Level(double t, double length) const;
};

struct Tone {
    Wave wave = Wave::Sine;
    float from = 440;    // Hz at the start
    float to = 440;      // Hz at the end, reached exponentially
    float duty = 0.5f;   // of a square
    float vibratoHz = 0;
    float vibratoDepth = 0;  // fraction of the frequency
};

std::size_t Frames(double seconds);
// A tone of `seconds` shaped by the envelope.
Signal Render(const Tone& tone, double seconds, const Envelope& envelope, float gain = 1.0f);
// Noise of `seconds` through a low-pass whose cutoff sweeps exponentially from `from` to `to` Hz.
Signal RenderNoise(Noise& noise, double seconds, const Envelope& envelope, float from, float to, float gain = 1.0f);

// Adds `source` into `target` at `seconds`; with `wrap`, what runs past the end continues at the start
// (for seamless loops), otherwise the target grows.
void MixAt(Signal& target, const Signal& source, double seconds, float gain = 1.0f, bool wrap = false);
// One-pole filters, in place.
void LowPass(Signal& signal, float cutoff);
void HighPass(Signal& signal, float cutoff);
// Soft saturation that keeps peaks below 1.
void Saturate(Signal& signal, float drive);
// Scales so that the loudest sample is `peak`.
void Normalize(Signal& signal, float peak);

// Equal-tempered pitch of a MIDI note (69 is A 440 Hz).
float NoteHz(int note);

}  // namespace synth
