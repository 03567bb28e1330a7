#include "game/rhythm/component/background_analysis.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "game/rhythm/analysis/song_analysis.h"

namespace MX::Rhythm {

BackgroundAnalysis::BackgroundAnalysis(FrameAnalyzer& analyzer, std::shared_ptr<const engine::AudioClip> clip,
                                       int frames, std::atomic<int>& lastFrame)
    : clip_(std::move(clip)), worker_([this, &analyzer, frames, &lastFrame] { Run(analyzer, frames, lastFrame); }) {}

BackgroundAnalysis::~BackgroundAnalysis() {
    Cancel();
    Join();
}

void BackgroundAnalysis::Join() {
    if (worker_.joinable()) worker_.join();
}

void BackgroundAnalysis::Run(FrameAnalyzer& analyzer, int frames, std::atomic<int>& lastFrame) {
    try {
        input_ = std::make_shared<const AnalysisInput>(clip_->Data(), clip_->Channels(), clip_->Frequency());
        AnalyzeFrameRange(analyzer, input_->samples(), input_->channels(), 0, frames,
                          static_cast<std::int64_t>(frames) * FrameAnalyzer::frameSpacing, cancel_, &lastFrame);
    } catch (const std::exception& error) {
        // The song then loads with what was analysed; the log is safe from any thread.
        engine::Log::Error("The analysis of " + clip_->Name() + " stopped: " + error.what());
    }
    finished_.store(true, std::memory_order_release);
}

}  // namespace MX::Rhythm
