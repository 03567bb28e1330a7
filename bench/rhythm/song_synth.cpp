/*
 * Builds the song frame by frame from the time t: SectionAt gives the loudness of the parts,
 * decaying envelopes that restart on the beat or the eighth shape drums, hats and bass, and the
 * sum goes to left and right. The noise state, bass phase and hat filter carry over from one frame
 * to the next, so frames must be made in order. The fixed noise seed makes the result repeatable.
 */
#include "bench/rhythm/song_synth.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>

namespace MX::Rhythm::Bench {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kBeat = 60.0 / 126.0;

// Deterministic white noise in [-1, 1].
class Noise {
public:
    double Next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        // The top 53 bits over 2^52 give 0 up to just under 2, which the subtraction centres on
        // zero.
        return static_cast<double>(state >> 11) / static_cast<double>(std::uint64_t{1} << 52) - 1.0;
    }

private:
    // Must not be zero: shifts and xors would keep it at zero for good.
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
};

// Loudness of each part by section: intro, verse, break, chorus.
struct Mix {
    double drums, bass, pad, hats;
};

Mix SectionAt(double t) {
    if (t < 30) return {0.0, 0.0, 0.5, 0.6};
    if (t < 90) return {0.9, 0.6, 0.3, 0.5};
    if (t < 105) return {0.0, 0.0, 0.2, 0.0};
    return {1.0, 0.8, 0.6, 0.8};
}

}  // namespace

std::vector<float> SynthesizeSong(double seconds, int rate) {
    const auto frames = static_cast<std::size_t>(seconds * rate);
    std::vector<float> samples(frames * kSongChannels);
    Noise noise;
    const double roots[4] = {55.0, 65.41, 49.0, 58.27};  // A1, C2, G1, A#1: one bar each
    double bassPhase = 0;
    double hatHigh = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        const Mix mix = SectionAt(t);
        const double inBeat = std::fmod(t, kBeat);
        const auto beat = static_cast<long>(t / kBeat);
        const double inEighth = std::fmod(t, kBeat / 2);
        // Four beats share a root: beat 17 is in bar 4, which wraps round to the first root.
        const double root = roots[(beat / 4) % 4];

        // The sine's argument is the integral of a falling pitch, 50 + 400 * exp(-30t) Hz, so the
        // kick drops from 450 Hz towards 50 Hz without a jump in phase.
        const double kick =
            std::sin(kTwoPi * (50 * inBeat + 400 * (1 - std::exp(-inBeat * 30)) / 30)) * std::exp(-inBeat * 12);
        const double white = noise.Next();
        const double snare = beat % 2 == 1 ? white * std::exp(-inBeat * 25) : 0.0;
        hatHigh = white - hatHigh * 0.5;  // crude high-pass: the hats sit above the snare
        const double hat = hatHigh * std::exp(-inEighth * 90) * 0.3;
        // Summed step by step instead of taken as root * t, so that a change of root bends the
        // sawtooth without a jump in its phase.
        bassPhase += root / rate;
        const double bass = (2 * (bassPhase - std::floor(bassPhase)) - 1) * 0.3 * std::exp(-inBeat * 3);
        const double pad =
            (std::sin(kTwoPi * root * 4 * t) + std::sin(kTwoPi * root * 5 * t) + std::sin(kTwoPi * root * 6 * t)) *
            0.08;

        const double centre = mix.drums * (0.6 * kick + 0.35 * snare) + mix.bass * bass;
        const double left = centre + mix.pad * pad * 1.1 + mix.hats * hat * 0.8;
        const double right = centre + mix.pad * pad * 0.9 + mix.hats * hat * 1.2;
        // tanh bends loud sums smoothly into the range -1 to 1 where a hard limit would clip them.
        samples[2 * i] = static_cast<float>(std::tanh(left));
        samples[2 * i + 1] = static_cast<float>(std::tanh(right));
    }
    return samples;
}

}  // namespace MX::Rhythm::Bench
