#pragma once
// A decoded sound: interleaved float samples at the clip's own rate. A clip never changes once made and is
// held through shared_ptr<const AudioClip>, so the mixer and an analysis worker read the same samples
// without a copy and without a lock.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_file.h"
#include "engine/audio/sample_buffer.h"
#include "engine/audio/stream_window.h"

namespace engine {

class AudioClip {
public:
    // Frames a streamed clip holds: about six seconds at 44.1 kHz, four of its decoder's blocks.
    static constexpr std::int64_t kStreamWindowFrames = 4 * 65536;

    // Decodes the file at path, opened exactly as given (no address decoding, so "#", "?" or "%" in a name
    // are plain characters). Nothing, with the reason in error, when it cannot be read as audio or does not
    // fit in memory; a stream that breaks off early gives the part decoded, with a logged warning.
    // The clip is named after the file's stem.
    static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& path, std::string& error);
    // As above, the clip named `name` (a song kept under a file name that is not its title).
    static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& path, std::string name, std::string& error);
    // Load of every path, the files decoded side by side on worker threads (start-up decodes a dozen
    // files that would otherwise each wait for the last): clip i, or nullptr with the reason in
    // errors[i], is path i's. Returns once all are decoded.
    static std::vector<std::shared_ptr<const AudioClip>> LoadAll(std::span<const std::filesystem::path> paths,
                                                                 std::vector<std::string>& errors);
    // The clip of a file decoded elsewhere (a song decoded with its analysis), with Load's warnings.
    static std::shared_ptr<const AudioClip> FromDecoded(const std::filesystem::path& path, DecodedAudio audio,
                                                        std::string name);
    // Load's warnings on a decoded file (it ends early, it holds samples that are no numbers).
    static void LogDecodeNotes(const std::filesystem::path& path, const DecodedAudio& audio);
    // A clip over interleaved samples made in code; a partial last frame is dropped.
    static std::shared_ptr<const AudioClip> Create(std::string name, std::span<const float> samples, int channels,
                                                   int frequency);

    // A clip of a known shape that holds only a window of its samples at a time (a long song): a decoder
    // on another thread fills the window just ahead of where the clip plays, and frames not held play as
    // silence. Data() is empty; one voice plays it at a time.
    static std::shared_ptr<AudioClip> CreateStreamed(std::string name, int channels, int frequency, std::int64_t frames);
    bool Streamed() const { return window_ != nullptr; }
    // A stand-in of a known shape for a clip still decoding: it plays as silence until the decoded clip
    // takes its place in the sources that hold it (ClipLibrary hands it over).
    static std::shared_ptr<const AudioClip> CreatePending(std::string name, int channels, int frequency,
                                                          std::int64_t frames);
    bool Pending() const { return pending_; }
    // The streamed clip's window, for its decoder; nothing for other clips.
    StreamWindow* Window() { return window_.get(); }

    // A sample of frame (0 for frames it does not hold), for the player; MarkPlayed tells a streamed clip
    // where it plays, before the samples there are read.
    float Sample(std::int64_t frame, int channel) const;
    void MarkPlayed(std::int64_t frame) const {
        if (window_) window_->MarkRead(frame);
    }

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    // Sample frames per second of the clip's own samples.
    int Frequency() const { return frequency_; }
    // Length in sample frames.
    std::int64_t Samples() const { return frames_; }
    double LengthSeconds() const { return static_cast<double>(frames_) / frequency_; }

    // Copies buffer.size() / channels whole frames starting at frame offsetFrames into buffer, interleaved;
    // frames before 0 or past the end read as zero.
    void GetData(std::span<float> buffer, std::int64_t offsetFrames) const;
    // Every sample, interleaved, for readers that want them in place; empty for a streamed clip.
    std::span<const float> Data() const { return samples_.samples(); }

    // Use Load or Create; public for make_shared.
    AudioClip(std::string name, SampleBuffer samples, int channels, int frequency);

private:
    std::string name_;
    SampleBuffer samples_;
    int channels_;
    int frequency_;
    std::int64_t frames_;
    std::unique_ptr<StreamWindow> window_;  // a streamed clip's
    bool pending_ = false;
};

}  // namespace engine
