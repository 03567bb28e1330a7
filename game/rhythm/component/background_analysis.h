#pragma once
// One song's analysis on a worker thread: the first frames of a clip, read at the analysis rate (in place
// from the clip's shared samples, or resampled by the worker first), into an analyzer that nothing else
// may touch until the worker is joined. Each job has its own
// cancel flag; the analysed frame is published through an atomic as the worker goes.

#include <atomic>
#include <memory>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "game/rhythm/analysis/analysis_input.h"
#include "game/rhythm/analysis/frame_analyzer.h"

namespace MX::Rhythm {

class BackgroundAnalysis {
public:
    // Starts analysing frames 0 .. frames - 1 of clip into analyzer; lastFrame follows each frame.
    BackgroundAnalysis(FrameAnalyzer& analyzer, std::shared_ptr<const engine::AudioClip> clip, int frames,
                       std::atomic<int>& lastFrame);
    // Cancels and joins.
    ~BackgroundAnalysis();
    BackgroundAnalysis(const BackgroundAnalysis&) = delete;
    BackgroundAnalysis& operator=(const BackgroundAnalysis&) = delete;

    // The worker stops after the frame it is analysing.
    void Cancel() { cancel_.store(true); }
    bool Cancelled() const { return cancel_.load(); }
    // The worker has ended; Join then returns at once.
    bool Finished() const { return finished_.load(std::memory_order_acquire); }
    // Waits for the worker; after it the analyzer belongs to the caller again.
    void Join();
    // After Join: the samples the analysis read, for analysing the rest of the song.
    std::shared_ptr<const AnalysisInput> Input() const { return input_; }

private:
    void Run(FrameAnalyzer& analyzer, int frames, std::atomic<int>& lastFrame);

    std::shared_ptr<const engine::AudioClip> clip_;
    std::shared_ptr<const AnalysisInput> input_;  // written by the worker, read after Join
    std::atomic<bool> cancel_{false};
    std::atomic<bool> finished_{false};
    std::thread worker_;
};

}  // namespace MX::Rhythm
