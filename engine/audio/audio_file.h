#pragma once
// Audio files through libsndfile (WAV, FLAC, OGG Vorbis and Opus, MP3), as interleaved float samples.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/sample_buffer.h"

namespace engine {

struct DecodedAudio {
    SampleBuffer samples;  // interleaved
    int channels = 0;
    int sampleRate = 0;
    std::int64_t frames = 0;          // sample frames decoded
    std::int64_t reportedFrames = 0;  // what the file claimed; only compared, never trusted
    std::string readError;            // the decoder's complaint when the stream broke off, else empty

    // The stream gave less than the file claimed, or broke off with an error.
    bool Truncated() const { return frames < reportedFrames || !readError.empty(); }
};

// Decodes the whole file, reading until no frames come back. Nothing (with the reason in error) when the
// file cannot be opened as audio. Throws std::bad_alloc when the samples do not fit in memory.
std::optional<DecodedAudio> DecodeAudioFile(const std::string& path, std::string& error);

// Writes interleaved samples as a new file of the given libsndfile format (for example
// SF_FORMAT_WAV | SF_FORMAT_PCM_16). Returns false with the reason in error.
bool WriteAudioFile(const std::string& path, std::span<const float> samples, int channels, int sampleRate, int format,
                    std::string& error);

}  // namespace engine
