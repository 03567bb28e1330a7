/*
 * Decodes sound files, or their bytes in memory, into one buffer of interleaved floats, and writes
 * such buffers to disk. Each decoding entry point opens an AudioStream and passes it through
 * Decode to DecodeStream, which pulls blocks until an empty one comes. DecodeAudioFile and
 * DecodeAudioBytes hold the mute until decoding is over, while DecodeAudioFileWhileMuted relies on
 * its caller's.
 */
#include "engine/audio/audio_file.h"

#include <sndfile.h>

#include <algorithm>
#include <memory>

#include "engine/audio/audio_stream.h"
#include "engine/audio/decoder_notes.h"

namespace engine {
namespace {

// A stream not opened gives its reason.
std::optional<DecodedAudio> Decode(std::unique_ptr<AudioStream> stream, std::string& error) {
    if (!stream) return std::nullopt;
    return DecodeStream(*stream, error);
}

}  // namespace

std::optional<DecodedAudio> DecodeStream(AudioStream& stream, std::string& error,
                                         const std::function<bool(std::span<const float>)>& onBlock, bool keepSamples) {
    DecodedAudio audio;
    audio.channels = stream.channels();
    audio.sampleRate = stream.sampleRate();
    for (std::span<const float> block; !(block = stream.Next()).empty();) {
        // A stop by onBlock discards what was collected so far and leaves error as it was, which
        // is how a caller tells it from a refusal.
        if (onBlock && !onBlock(block)) return std::nullopt;
        if (keepSamples) std::copy(block.begin(), block.end(), audio.samples.Append(block.size()).begin());
    }
    // An empty block alone does not say why the stream ended, so a broken limit is looked for
    // here, after the loop.
    if (!stream.refusal().empty()) {
        error = stream.refusal();
        return std::nullopt;
    }
    // The totals are taken once the stream has run out. A read error does not discard the decoded
    // part: it travels in readError, and Truncated() reports it.
    audio.frames = stream.frames();
    audio.reportedFrames = stream.reportedFrames();
    audio.readError = stream.readError();
    audio.silencedSamples = stream.silencedSamples();
    return audio;
}

std::optional<DecodedAudio> DecodeAudioFile(const std::string& path, std::string& error, const AudioLimits& limits) {
    const DecoderNotesMuted muted;
    return DecodeAudioFileWhileMuted(path, error, limits);
}

std::optional<DecodedAudio> DecodeAudioFileWhileMuted(const std::string& path, std::string& error,
                                                      const AudioLimits& limits) {
    return Decode(AudioStream::Open(path, error, limits), error);
}

std::optional<DecodedAudio> DecodeAudioBytes(std::span<const std::uint8_t> bytes, std::string& error,
                                             const AudioLimits& limits) {
    const DecoderNotesMuted muted;
    return Decode(AudioStream::OpenBytes(bytes, error, limits), error);
}

namespace {

// Closes the file on every way out of WriteAudioFile, a failed write included.
struct CloseFile {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using File = std::unique_ptr<SNDFILE, CloseFile>;

int SndfileFormat(AudioFileFormat format) {
    switch (format) {
        case AudioFileFormat::WavPcm8: return SF_FORMAT_WAV | SF_FORMAT_PCM_U8;
        case AudioFileFormat::WavPcm16: return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        case AudioFileFormat::WavFloat: return SF_FORMAT_WAV | SF_FORMAT_FLOAT;
        case AudioFileFormat::FlacPcm16: return SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
        case AudioFileFormat::OggVorbis: return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
        case AudioFileFormat::OggOpus: return SF_FORMAT_OGG | SF_FORMAT_OPUS;
        case AudioFileFormat::Mp3: return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    }
    // Reached only by a value outside the enum; 0 names no format, so sf_open refuses it.
    return 0;
}

}  // namespace

bool WriteAudioFile(const std::string& path, std::span<const float> samples, int channels, int sampleRate,
                    AudioFileFormat format, std::string& error) {
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = sampleRate;
    info.format = SndfileFormat(format);
    File file(sf_open(path.c_str(), SFM_WRITE, &info));
    if (!file) {
        error = sf_strerror(nullptr);
        return false;
    }
    // channels is above 0 here, as sf_open has already refused anything less. Samples beyond the
    // last whole frame are not written: 5 samples in 2 channels give 2 frames.
    const auto frames = static_cast<sf_count_t>(samples.size() / static_cast<std::size_t>(channels));
    if (sf_writef_float(file.get(), samples.data(), frames) != frames) {
        error = sf_strerror(file.get());
        return false;
    }
    return true;
}

}  // namespace engine
