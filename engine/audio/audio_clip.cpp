/*
 * Makes clips from decoded files or samples in memory, and also clips that start with only a
 * declared length: streamed ones, read through a window, and pending ones, which read as silence.
 * The loading paths share Decode, MakeClip and FromDecoded, so failures and warnings are handled
 * alike for one file or many. Sample and GetData test for the window first, then for pending, and
 * only then touch the sample buffer.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <atomic>
#include <new>
#include <optional>
#include <thread>
#include <utility>

#include "engine/audio/audio_file.h"
#include "engine/audio/decoder_notes.h"
#include "engine/core/log.h"

namespace engine {

// The channel count must be at least 1, since the frame count is divided by it. An incomplete last
// frame is not counted: 7 samples in stereo make 3 frames.
AudioClip::AudioClip(std::string name, SampleBuffer samples, int channels, int frequency)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      channels_(channels),
      frequency_(frequency),
      frames_(static_cast<std::int64_t>(samples_.size() / static_cast<std::size_t>(channels))) {}

namespace {

// Decodes with the given decoder, a failure to find the memory being a reason like any other.
template <class Decoder>
std::optional<DecodedAudio> Decode(const std::filesystem::path& path, std::string& error, Decoder decoder) {
    // Caught here because LoadAll also runs this on worker threads, where an escaping exception
    // would end the program.
    try {
        return decoder(path.string(), error, AudioLimits{});
    } catch (const std::bad_alloc&) {
        error = "not enough memory to decode it";
        return std::nullopt;
    }
}

std::shared_ptr<const AudioClip> MakeClip(const std::filesystem::path& path, std::optional<DecodedAudio>& audio,
                                          std::string name) {
    if (!audio) return nullptr;
    return AudioClip::FromDecoded(path, std::move(*audio), std::move(name));
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::FromDecoded(const std::filesystem::path& path, DecodedAudio audio,
                                                       std::string name) {
    // Must come before the return, which moves the samples out of audio.
    LogDecodeNotes(path, audio);
    return std::make_shared<const AudioClip>(std::move(name), std::move(audio.samples), audio.channels, audio.sampleRate);
}

void AudioClip::LogDecodeNotes(const std::filesystem::path& path, const DecodedAudio& audio) {
    if (audio.Truncated()) {
        Log::Warning("The audio file " + path.string() + " ends early: " + std::to_string(audio.frames) +
                     " sample frames could be decoded" + (audio.readError.empty() ? "" : " (" + audio.readError + ")"));
    }
    if (audio.silencedSamples > 0) {
        Log::Warning("The audio file " + path.string() + " holds " + std::to_string(audio.silencedSamples) +
                     " samples that are no numbers: they play as silence");
    }
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::filesystem::path& path, std::string& error) {
    // The clip is named after the file without folder or extension: "music/theme.mp3" gives
    // "theme".
    return Load(path, path.stem().string(), error);
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::filesystem::path& path, std::string name, std::string& error) {
    std::optional<DecodedAudio> audio = Decode(path, error, DecodeAudioFile);
    return MakeClip(path, audio, std::move(name));
}

// Decodes in parallel but returns the clips in the order of the paths. A file that fails leaves a
// null clip at its index and its reason in errors at the same index, so both lists match the paths
// in length.
std::vector<std::shared_ptr<const AudioClip>> AudioClip::LoadAll(std::span<const std::filesystem::path> paths,
                                                                 std::vector<std::string>& errors) {
    errors.assign(paths.size(), {});
    // Given its full size before the threads start: workers write only to the index they took, so
    // the elements need no lock and the vector never moves under them.
    std::vector<std::optional<DecodedAudio>> audio(paths.size());
    {
        // Declared before the workers, so it is destroyed after them: the threads are joined at
        // the end of the block while the decoders are still muted.
        const DecoderNotesMuted muted;
        std::atomic<std::size_t> next{0};
        const auto work = [&] {
            // The atomic increment hands out an index once. With 3 paths and 2 workers, they take
            // 0 and 1, whichever is done first takes 2, and both stop on reading 3 or more.
            for (std::size_t i; (i = next++) < paths.size();)
                audio[i] = Decode(paths[i], errors[i], DecodeAudioFileWhileMuted);
        };
        // hardware_concurrency may return 0, which is raised to 1. Five paths on eight threads
        // start five workers, and an empty list starts none.
        const std::size_t count =
            std::min<std::size_t>(paths.size(), std::max(1u, std::thread::hardware_concurrency()));
        std::vector<std::jthread> workers;
        for (std::size_t i = 0; i < count; ++i) workers.emplace_back(work);
    }
    // Warnings are logged after the mute so that they reach the terminal in order.
    std::vector<std::shared_ptr<const AudioClip>> clips;
    for (std::size_t i = 0; i < paths.size(); ++i) clips.push_back(MakeClip(paths[i], audio[i], paths[i].stem().string()));
    return clips;
}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, std::span<const float> samples, int channels,
                                                   int frequency) {
    channels = std::max(channels, 1);
    frequency = std::max(frequency, 1);
    // Drops a trailing part of a frame: 7 samples in stereo keep 6.
    const std::size_t whole = samples.size() - samples.size() % static_cast<std::size_t>(channels);
    SampleBuffer buffer;
    if (whole > 0) std::copy_n(samples.begin(), whole, buffer.Append(whole).begin());
    return std::make_shared<const AudioClip>(std::move(name), std::move(buffer), channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::CreateStreamed(std::string name, int channels, int frequency, std::int64_t frames) {
    channels = std::max(channels, 1);
    auto clip = std::make_shared<AudioClip>(std::move(name), SampleBuffer{}, channels, std::max(frequency, 1));
    // The constructor derived 0 frames from the empty buffer, so the declared length is set
    // afterwards; a negative one becomes 0.
    clip->frames_ = std::max<std::int64_t>(frames, 0);
    clip->window_ = std::make_unique<StreamWindow>(channels, kStreamWindowFrames);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::CreatePending(std::string name, int channels, int frequency,
                                                          std::int64_t frames) {
    auto clip =
        std::make_shared<AudioClip>(std::move(name), SampleBuffer{}, std::max(channels, 1), std::max(frequency, 1));
    clip->frames_ = std::max<std::int64_t>(frames, 0);
    // frames_ now promises samples the buffer does not hold, so readers must test this flag before
    // they index it.
    clip->pending_ = true;
    return clip;
}

float AudioClip::Sample(std::int64_t frame, int channel) const {
    // Asked first because a streamed clip keeps its sample buffer empty; the frame range is then
    // left to the window.
    if (window_) return window_->Sample(frame, channel);
    if (pending_ || frame < 0 || frame >= frames_) return 0.0f;
    // Samples are interleaved: frame 3, channel 1 of a stereo clip is at index 7. The channel is
    // not checked here, so it must be below channels_ and not negative.
    return samples_.samples()[static_cast<std::size_t>(frame * channels_ + channel)];
}

void AudioClip::GetData(std::span<float> buffer, std::int64_t offsetFrames) const {
    const auto width = static_cast<std::int64_t>(channels_);
    const std::int64_t count = static_cast<std::int64_t>(buffer.size()) / width;
    // Clearing everything first makes whatever the copy does not reach silent: frames before the
    // start or past the end, and a leftover part of a frame at the buffer's end.
    std::fill(buffer.begin(), buffer.end(), 0.0f);
    if (window_) {
        for (std::int64_t i = 0; i < count; ++i) {
            for (std::int64_t c = 0; c < width; ++c) buffer[static_cast<std::size_t>(i * width + c)] = Sample(offsetFrames + i, static_cast<int>(c));
        }
        return;
    }
    // Leaves when the request and the clip do not overlap, so the copy below starts inside the
    // buffer.
    if (pending_ || offsetFrames >= frames_ || offsetFrames <= -count) return;
    // Cuts the request to the clip. With an offset of -2, room for 5 frames and a clip of 100,
    // first is 0 and last is 3, and the copy lands from buffer frame 2 on. With an offset of 98,
    // frames 98 and 99 fill the start and the other three stay silent.
    const std::int64_t first = std::clamp<std::int64_t>(offsetFrames, 0, frames_);
    const std::int64_t last = std::clamp<std::int64_t>(offsetFrames + count, 0, frames_);
    const auto data = samples_.samples();
    std::copy(data.begin() + first * width, data.begin() + last * width,
              buffer.begin() + (first - offsetFrames) * width);
}

}  // namespace engine
