#pragma once
// Audio files through libsndfile (WAV, FLAC, OGG Vorbis and Opus, MP3), as interleaved float samples.
// Songs come from the player's disk, so a file is decoded only when it is a regular file within the
// limits below; the reasons given are for the player to read.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/sample_buffer.h"

namespace engine {

inline constexpr int kLongestSongMinutes = 30;

struct AudioLimits {
    std::uintmax_t maxFileBytes = std::uintmax_t{2} << 30;
    double maxSeconds = kLongestSongMinutes * 60.0;
    // Decoded samples held at once (all channels): a short file of many channels at a high rate
    // must not take all memory either.
    std::size_t maxSamples = std::size_t{1} << 29;  // 2 GiB of floats
};

struct DecodedAudio {
    SampleBuffer samples;  // interleaved
    int channels = 0;
    int sampleRate = 0;
    std::int64_t frames = 0;          // sample frames decoded
    std::int64_t reportedFrames = 0;  // what the file claimed; only compared, never trusted
    std::string readError;            // the decoder's complaint when the stream broke off, else empty
    std::int64_t silencedSamples = 0; // samples that were not finite numbers, decoded as silence

    // The stream gave less than the file claimed, or broke off with an error.
    bool Truncated() const { return frames < reportedFrames || !readError.empty(); }
};

// Decodes the whole file, reading until no frames come back, cleaned as AudioStream's blocks are; the decoders' own notes on damaged data stay
// off the terminal (DecoderNotesMuted). Nothing, with the reason in error, when
// the file is missing or unreadable, is no regular file, is not audio ("not an audio file this game can
// read"), or passes a limit (a song is refused as soon as more than 30 minutes of it have decoded). Throws std::bad_alloc when the samples do not fit in memory.
std::optional<DecodedAudio> DecodeAudioFile(const std::string& path, std::string& error,
                                            const AudioLimits& limits = {});
// The same without muting the decoders' notes, for a caller that holds one DecoderNotesMuted over
// several files decoding side by side (a second mute would wait for the first).
std::optional<DecodedAudio> DecodeAudioFileWhileMuted(const std::string& path, std::string& error,
                                                      const AudioLimits& limits = {});
// The same for a file's bytes held in memory.
std::optional<DecodedAudio> DecodeAudioBytes(std::span<const std::uint8_t> bytes, std::string& error,
                                             const AudioLimits& limits = {});

class AudioStream;

// Collects an opened stream's blocks (without keepSamples, only what is said of them: the samples are
// left empty), handing each to onBlock first when one is given; nothing, with error empty, when onBlock
// returns false (the reader stopped it), or with the reason when a limit broke.
std::optional<DecodedAudio> DecodeStream(AudioStream& stream, std::string& error,
                                         const std::function<bool(std::span<const float>)>& onBlock = {},
                                         bool keepSamples = true);

// The kinds of file WriteAudioFile makes (test fixtures and tools; callers need no codec header).
enum class AudioFileFormat { WavPcm8, WavPcm16, WavFloat, FlacPcm16, OggVorbis, OggOpus, Mp3 };

// Writes interleaved samples as a new file of the given format. Returns false with the reason
// in error.
bool WriteAudioFile(const std::string& path, std::span<const float> samples, int channels, int sampleRate,
                    AudioFileFormat format, std::string& error);

}  // namespace engine
