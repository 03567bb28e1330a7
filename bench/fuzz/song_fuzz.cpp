// libFuzzer target for the song loader: the bytes decoded through libsndfile as an in-memory file, within
// small limits so that each run stays short. Any bytes give whole frames of audio or a reason, never a
// crash.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/audio_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::AudioLimits limits;
    limits.maxSeconds = 20;
    limits.maxSamples = std::size_t{1} << 22;
    std::string error;
    const auto audio = engine::DecodeAudioBytes(std::span(data, size), error, limits);
    if (!audio) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    if (audio->channels < 1 || audio->sampleRate < 1 ||
        audio->samples.size() != static_cast<std::size_t>(audio->frames) * static_cast<std::size_t>(audio->channels)) {
        __builtin_trap();
    }
    return 0;
}
