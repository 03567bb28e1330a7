#include "engine/audio/audio_file.h"

#include <sndfile.h>

#include <memory>

namespace engine {
namespace {

constexpr sf_count_t kChunkFrames = 65536;

struct CloseFile {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using File = std::unique_ptr<SNDFILE, CloseFile>;

}  // namespace

std::optional<DecodedAudio> DecodeAudioFile(const std::string& path, std::string& error) {
    SF_INFO info{};
    File file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) {
        error = sf_strerror(nullptr);
        return std::nullopt;
    }
    if (info.channels < 1 || info.samplerate < 1) {
        error = "no audio channels";
        return std::nullopt;
    }
    DecodedAudio audio;
    audio.channels = info.channels;
    audio.sampleRate = info.samplerate;
    audio.reportedFrames = info.frames;
    const auto width = static_cast<std::size_t>(info.channels);
    for (;;) {
        const std::span<float> chunk = audio.samples.Append(static_cast<std::size_t>(kChunkFrames) * width);
        const sf_count_t got = sf_readf_float(file.get(), chunk.data(), kChunkFrames);
        const sf_count_t read = got > 0 ? got : 0;
        audio.samples.Truncate(audio.samples.size() - static_cast<std::size_t>(kChunkFrames - read) * width);
        audio.frames += read;
        if (read == 0) break;
    }
    if (sf_error(file.get()) != SF_ERR_NO_ERROR) audio.readError = sf_strerror(file.get());
    return audio;
}

bool WriteAudioFile(const std::string& path, std::span<const float> samples, int channels, int sampleRate, int format,
                    std::string& error) {
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = sampleRate;
    info.format = format;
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
