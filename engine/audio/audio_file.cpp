#include "engine/audio/audio_file.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <system_error>

#include "engine/audio/decoder_notes.h"
#include "engine/files/regular_file.h"

namespace engine {
namespace {

constexpr sf_count_t kChunkFrames = 65536;
constexpr const char* kNotAudio = "not an audio file this game can read";

struct CloseFile {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using File = std::unique_ptr<SNDFILE, CloseFile>;

std::string TooLong() {
    return "longer than " + std::to_string(kLongestSongMinutes) + " minutes, the longest song this game plays";
}

// Reads the opened stream to its end within the limits.
std::optional<DecodedAudio> Decode(File file, const SF_INFO& info, std::string& error, const AudioLimits& limits) {
    if (!file) {
        error = kNotAudio;
        return std::nullopt;
    }
    if (info.channels < 1 || info.samplerate < 1) {
        error = kNotAudio;
        return std::nullopt;
    }
    // Frames past this many break a limit: the length, or the memory for all channels. The header's
    // length is not trusted (a damaged file may claim any), so the stream is counted as it decodes.
    const auto width = static_cast<std::size_t>(info.channels);
    const auto lengthFrames = static_cast<std::int64_t>(limits.maxSeconds * info.samplerate);
    const auto memoryFrames = static_cast<std::int64_t>(limits.maxSamples / width);
    const std::int64_t maxFrames = std::min(lengthFrames, memoryFrames);
    const std::string refusal = memoryFrames < lengthFrames ? "too large to hold in memory" : TooLong();
    DecodedAudio audio;
    audio.channels = info.channels;
    audio.sampleRate = info.samplerate;
    audio.reportedFrames = info.frames;
    for (;;) {
        const std::span<float> chunk = audio.samples.Append(static_cast<std::size_t>(kChunkFrames) * width);
        const sf_count_t got = sf_readf_float(file.get(), chunk.data(), kChunkFrames);
        const sf_count_t read = got > 0 ? got : 0;
        audio.samples.Truncate(audio.samples.size() - static_cast<std::size_t>(kChunkFrames - read) * width);
        audio.frames += read;
        if (audio.frames > maxFrames) {
            error = refusal;
            return std::nullopt;
        }
        if (read == 0) break;
    }
    if (sf_error(file.get()) != SF_ERR_NO_ERROR) audio.readError = sf_strerror(file.get());
    return audio;
}

// libsndfile's virtual file over bytes in memory.
struct MemoryFile {
    std::span<const std::uint8_t> bytes;
    sf_count_t at = 0;

    static sf_count_t Length(void* self) { return static_cast<sf_count_t>(static_cast<MemoryFile*>(self)->bytes.size()); }
    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        auto& file = *static_cast<MemoryFile*>(self);
        const sf_count_t base = whence == SEEK_CUR ? file.at : whence == SEEK_END ? Length(self) : 0;
        if (offset < -base || offset > Length(self) - base) return -1;
        file.at = base + offset;
        return file.at;
    }
    static sf_count_t Read(void* out, sf_count_t count, void* self) {
        auto& file = *static_cast<MemoryFile*>(self);
        const sf_count_t got = std::clamp<sf_count_t>(count, 0, Length(self) - file.at);
        std::memcpy(out, file.bytes.data() + file.at, static_cast<std::size_t>(got));
        file.at += got;
        return got;
    }
    static sf_count_t Write(const void*, sf_count_t, void*) { return 0; }
    static sf_count_t Tell(void* self) { return static_cast<MemoryFile*>(self)->at; }
};

}  // namespace

std::optional<DecodedAudio> DecodeAudioFile(const std::string& path, std::string& error, const AudioLimits& limits) {
    const DecoderNotesMuted muted;
    return DecodeAudioFileWhileMuted(path, error, limits);
}

std::optional<DecodedAudio> DecodeAudioFileWhileMuted(const std::string& path, std::string& error,
                                                      const AudioLimits& limits) {
    std::error_code refused;
    FileDescriptor fd = OpenRegularFile(path, limits.maxFileBytes, refused);
    if (!fd) {
        error = refused.message();
        return std::nullopt;
    }
    SF_INFO info{};
    // The descriptor stays ours (SF_FALSE) and outlives the decoder.
    return Decode(File(sf_open_fd(fd.Get(), SFM_READ, &info, SF_FALSE)), info, error, limits);
}

std::optional<DecodedAudio> DecodeAudioBytes(std::span<const std::uint8_t> bytes, std::string& error,
                                             const AudioLimits& limits) {
    if (bytes.size() > limits.maxFileBytes) {
        error = make_error_code(FileRefusal::TooLarge).message();
        return std::nullopt;
    }
    MemoryFile memory{bytes};
    SF_VIRTUAL_IO io{&MemoryFile::Length, &MemoryFile::Seek, &MemoryFile::Read, &MemoryFile::Write, &MemoryFile::Tell};
    SF_INFO info{};
    const DecoderNotesMuted muted;
    return Decode(File(sf_open_virtual(&io, SFM_READ, &info, &memory)), info, error, limits);
}

namespace {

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
    const auto frames = static_cast<sf_count_t>(samples.size() / static_cast<std::size_t>(channels));
    if (sf_writef_float(file.get(), samples.data(), frames) != frames) {
        error = sf_strerror(file.get());
        return false;
    }
    return true;
}

}  // namespace engine
