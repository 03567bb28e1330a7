#pragma once
// A made-up song for the music-mode tests: a bass drum twice a second (a decaying 80 Hz tone),
// written as a 16-bit WAV file at any rate, the same on every channel.

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/audio_export.h"

namespace zarvo::e2e {

inline bool WriteSong(const std::filesystem::path& path, double seconds, int rate = 44100, int channels = 1) {
    const auto frames = static_cast<std::size_t>(seconds * rate);
    std::vector<float> samples;
    samples.reserve(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i % static_cast<std::size_t>(rate / 2)) / rate;
        const auto sample = static_cast<float>(0.8 * std::exp(-t * 30.0) * std::sin(2 * std::numbers::pi * 80.0 * t));
        samples.insert(samples.end(), static_cast<std::size_t>(channels), sample);
    }
    std::string error;
    return engine::ExportAudio(path.string(), samples, channels, rate, engine::AudioExportFormat::Wav16, 0, error);
}

}  // namespace zarvo::e2e
