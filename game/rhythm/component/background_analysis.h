#pragma once
// One song's analysis on a worker thread, into an analyzer that nothing else may touch until the worker
// is joined: either the first frames of a clip, read at the analysis rate (in place from the clip's
// shared samples, or resampled by the worker first), or a song file decoded with its analysis streaming
// alongside (the decoded samples become the clip; the analysis holds no copy of them). Each job has
// its own cancel flag; the analysed frame is published through an atomic as the worker goes.

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_stream.h"
#include "game/rhythm/analysis/analysis_input.h"
#include "game/rhythm/analysis/frame_analyzer.h"

namespace MX::Rhythm {

class BackgroundAnalysis {
public:
    // Starts analysing frames 0 .. frames - 1 of clip into analyzer; lastFrame follows each frame.
    BackgroundAnalysis(FrameAnalyzer& analyzer, std::shared_ptr<const engine::AudioClip> clip, int frames,
                       std::atomic<int>& lastFrame);
    // Starts decoding the opened stream of file: with analyse, the whole song streams through analyzer as it
    // decodes (Init, every frame, the beats filled; lastFrame follows) and only what is said of its samples
    // is kept (TakeDecoded); without, the samples are kept as the clip called name (Clip).
    BackgroundAnalysis(FrameAnalyzer& analyzer, std::unique_ptr<engine::AudioStream> stream, std::filesystem::path file,
                       std::string name, bool analyse, std::atomic<int>& lastFrame);
    // Cancels and joins.
    ~BackgroundAnalysis();
    BackgroundAnalysis(const BackgroundAnalysis&) = delete;
    BackgroundAnalysis& operator=(const BackgroundAnalysis&) = delete;

    // The worker stops after the frame (or block) it is working on.
    void Cancel() { cancel_.store(true); }
    bool Cancelled() const { return cancel_.load(); }
    // The worker has ended; Join then returns at once.
    bool Finished() const { return finished_.load(std::memory_order_acquire); }
    // Waits for the worker; after it the analyzer belongs to the caller again.
    void Join();
    // After Join: the samples the analysis read, for analysing the rest of the song (a clip's job).
    std::shared_ptr<const AnalysisInput> Input() const { return input_; }
    // After Join of a file's job: the decoded song, or nothing with the reason in Error().
    std::shared_ptr<const engine::AudioClip> Clip() const { return clip_; }
    std::optional<engine::DecodedAudio> TakeDecoded() { return std::move(decoded_); }
    const std::string& Error() const { return error_; }

private:
    void Run(FrameAnalyzer& analyzer, int frames, std::atomic<int>& lastFrame);
    void RunFile(FrameAnalyzer& analyzer, engine::AudioStream& stream, const std::filesystem::path& file,
                 std::string name, bool analyse, std::atomic<int>& lastFrame);

    std::unique_ptr<engine::AudioStream> stream_;
    std::shared_ptr<const engine::AudioClip> clip_;  // a file's: written by the worker, read after Join
    std::optional<engine::DecodedAudio> decoded_;    // written by the worker, read after Join
    std::shared_ptr<const AnalysisInput> input_;     // written by the worker, read after Join
    std::string error_;                              // written by the worker, read after Join
    std::atomic<bool> cancel_{false};
    std::atomic<bool> finished_{false};
    std::thread worker_;
};

}  // namespace MX::Rhythm
