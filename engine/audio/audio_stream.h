#pragma once
// An audio file decoded block by block, so that a reader holds one block at a time: the song's
// analysis reads a whole song through it in bounded memory, and DecodeAudioFile collects its blocks.
// Every block comes cleaned: samples that are not finite numbers read as silence (and are counted),
// a float file whose own peak note says it passes full scale is scaled down to it, and whatever still
// passes full scale is clamped, so that no level can overflow the analysis or the mixer.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_file.h"

namespace engine {

class AudioStream {
public:
    static constexpr std::int64_t kBlockFrames = 65536;

    // Opens a regular file within the limits (see DecodeAudioFile); nothing, with the reason in error. An
    // uncompressed file knows its length, and one past a limit is refused at once.
    // The decoders' notes are not muted here: hold a DecoderNotesMuted while reading when they must be.
    static std::unique_ptr<AudioStream> Open(const std::string& path, std::string& error,
                                             const AudioLimits& limits = {});
    // The same over a file's bytes held in memory, which must outlive the stream.
    static std::unique_ptr<AudioStream> OpenBytes(std::span<const std::uint8_t> bytes, std::string& error,
                                                  const AudioLimits& limits = {});
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    // What the file claimed (a cut WAV's header still tells its whole length); only compared, never trusted.
    std::int64_t reportedFrames() const { return reportedFrames_; }
    std::int64_t frames() const { return frames_; }  // decoded so far
    std::int64_t silencedSamples() const { return silenced_; }

    // The next block of at most kBlockFrames sample frames, interleaved; empty at the end of the stream
    // and once a limit is passed (refusal then says which). Valid until the next call.
    std::span<const float> Next();
    // Goes on from sample frame `frame` (a song played again from its start); false when the file
    // cannot be read from there.
    bool Seek(std::int64_t frame);
    // Why the stream was refused while it decoded (too long, too large), else empty.
    const std::string& refusal() const { return refusal_; }
    // The decoder's complaint when the stream broke off, else empty; only after the last block.
    const std::string& readError() const { return readError_; }
    // The stream gave less than the file claimed, or broke off with an error.
    bool Truncated() const { return frames_ < reportedFrames_ || !readError_.empty(); }

    struct Source;  // the open decoder and what it reads

private:
    AudioStream(std::unique_ptr<Source> source, const AudioLimits& limits);
    // The stream, or nothing with the reason when its true length already passes a limit.
    static std::unique_ptr<AudioStream> Checked(std::unique_ptr<AudioStream> stream, std::string& error);
    void Clean(std::span<float> block);

    std::unique_ptr<Source> source_;
    std::vector<float> block_;
    int channels_ = 0;
    int sampleRate_ = 0;
    std::int64_t reportedFrames_ = 0;
    std::int64_t frames_ = 0;
    std::int64_t maxFrames_ = 0;
    std::int64_t silenced_ = 0;
    float scale_ = 1.0f;
    bool ended_ = false;
    std::string refusal_;
    std::string readError_;
    std::string limitReason_;
};

}  // namespace engine
