/*
 * Encodes interleaved floats into a new sound file through libsndfile. The samples are clamped in
 * a copy, written block by block, and the count of frames that got through decides the result.
 */
#include "engine/audio/audio_export.h"

#include <sndfile.h>

#include <algorithm>
#include <vector>

namespace engine {

bool ExportAudio(const std::string& path, std::span<const float> samples, int channels, int sampleRate,
                 AudioExportFormat format, double quality, std::string& error) {
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = sampleRate;
    info.format = format == AudioExportFormat::OggVorbis ? (SF_FORMAT_OGG | SF_FORMAT_VORBIS) : (SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) {
        error = sf_strerror(nullptr);
        return false;
    }
    if (format == AudioExportFormat::OggVorbis) {
        double level = std::clamp(quality, 0.0, 1.0);
        // The quality has to be set before the first samples are written, as the encoder is set up
        // by then.
        sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &level, sizeof(level));
    }
    std::vector<float> clamped(samples.begin(), samples.end());
    for (float& sample : clamped) sample = std::clamp(sample, -1.0f, 1.0f);
    const auto width = static_cast<sf_count_t>(std::max(channels, 1));
    // A partial last frame is dropped: 7 samples in 2 channels give 3 frames. The width of at
    // least 1 keeps the division defined.
    const auto frames = static_cast<sf_count_t>(clamped.size()) / width;
    // The Vorbis encoder breaks on very large writes: feed it in blocks.
    constexpr sf_count_t kBlock = 4096;
    sf_count_t written = 0;
    while (written < frames) {
        const sf_count_t count = std::min(kBlock, frames - written);
        if (sf_writef_float(file, clamped.data() + written * width, count) != count) break;
        written += count;
    }
    // The reason must be read before sf_close, which frees the handle.
    if (written != frames) error = sf_strerror(file);
    sf_close(file);
    return written == frames;
}

}  // namespace engine
