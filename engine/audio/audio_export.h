#pragma once
// Writing rendered sound to disk for the asset tools, without their touching libsndfile.

#include <span>
#include <string>

namespace engine {

enum class AudioExportFormat { Wav16, OggVorbis };

// Writes interleaved samples (clamped to [-1, 1]) as a new file. quality (0 .. 1) applies to Ogg Vorbis
// only. Returns false with the reason in error.
bool ExportAudio(const std::string& path, std::span<const float> samples, int channels, int sampleRate,
                 AudioExportFormat format, double quality, std::string& error);

}  // namespace engine
