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
        sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &level, sizeof(level));
    }
    std::vector<float> clamped(samples.begin(), samples.end());
    for (float& sample : clamped) sample = std::clamp(sample, -1.0f, 1.0f);
    const auto frames = static_cast<sf_count_t>(clamped.size() / static_cast<std::size_t>(std::max(channels, 1)));
    const sf_count_t written = sf_writef_float(file, clamped.data(), frames);
    if (written != frames) error = sf_strerror(file);
    sf_close(file);
    return written == frames;
}

}  // namespace engine
