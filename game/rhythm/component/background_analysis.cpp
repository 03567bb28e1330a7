/*
 * Runs one song's analysis or decode on its own thread and hands the results over at the join.
 * While the worker runs, the two sides talk only through atomics: the caller's lastFrame, cancel_
 * and finished_. The members the worker fills are plain, which is why they may be read only after
 * Join. Both jobs catch standard exceptions and store finished_ as their last step, so a caller
 * polling Finished also learns of a job that failed.
 */
#include "game/rhythm/component/background_analysis.h"

#include <exception>
#include <new>
#include <optional>
#include <string>
#include <utility>

#include "engine/audio/decoder_notes.h"
#include "engine/core/log.h"
#include "game/rhythm/analysis/song_analysis.h"
#include "game/rhythm/analysis/song_stream.h"

namespace MX::Rhythm {

// worker_ is declared last, so every member that Run uses is built before the thread starts.
// analyzer and lastFrame are held by reference and must outlive the worker.
BackgroundAnalysis::BackgroundAnalysis(FrameAnalyzer& analyzer, std::shared_ptr<const engine::AudioClip> clip,
                                       int frames, std::atomic<int>& lastFrame)
    : clip_(std::move(clip)), worker_([this, &analyzer, frames, &lastFrame] { Run(analyzer, frames, lastFrame); }) {}

BackgroundAnalysis::BackgroundAnalysis(FrameAnalyzer& analyzer, std::unique_ptr<engine::AudioStream> stream,
                                       std::filesystem::path file, std::string name, bool analyse,
                                       std::atomic<int>& lastFrame)
    : stream_(std::move(stream)),
      worker_([this, &analyzer, file = std::move(file), name = std::move(name), analyse, &lastFrame]() mutable {
          // The lambda is mutable so that it can move its own copy of name out; the stream stays
          // in stream_, which outlives the joined thread.
          RunFile(analyzer, *stream_, file, std::move(name), analyse, lastFrame);
      }) {}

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

void BackgroundAnalysis::RunFile(FrameAnalyzer& analyzer, engine::AudioStream& stream,
                                 const std::filesystem::path& file, std::string name, bool analyse,
                                 std::atomic<int>& lastFrame) {
    try {
        {
            const engine::DecoderNotesMuted muted;
            std::optional<SongStream> song;
            if (analyse) song.emplace(analyzer, stream.channels(), stream.sampleRate(), stream.reportedFrames());
            const auto onBlock = [&](std::span<const float> block) {
                // Looked at once per block, so a cancel takes effect at the next block.
                if (cancel_.load(std::memory_order_relaxed)) return false;
                if (song) {
                    song->Push(block);
                    // analysedFrames is a count and lastFrame an index: 10 analysed frames publish
                    // 9, and none publishes 0 rather than -1.
                    lastFrame.store(std::max(song->analysedFrames() - 1, 0), std::memory_order_relaxed);
                }
                return true;
            };
            decoded_ = engine::DecodeStream(stream, error_, onBlock, !analyse);
            if (decoded_ && song) lastFrame.store(std::max(song->Finish() - 1, 0), std::memory_order_relaxed);
        }
        // Warnings are logged after the mute so that they reach the terminal.
        if (decoded_ && !analyse) {
            // The samples move into the clip and decoded_ is emptied, so this job gives its song
            // through Clip alone.
            clip_ = engine::AudioClip::FromDecoded(file, std::move(*decoded_), std::move(name));
            decoded_.reset();
        }
    } catch (const std::bad_alloc&) {
        // The exception may come after a result was set, so both are cleared and a caught error
        // leaves no half-made song behind.
        clip_ = nullptr;
        decoded_.reset();
        error_ = "not enough memory to decode it";
    } catch (const std::exception& error) {
        clip_ = nullptr;
        decoded_.reset();
        error_ = error.what();
    }
    finished_.store(true, std::memory_order_release);
}

}  // namespace MX::Rhythm
