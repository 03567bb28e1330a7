/*
 * Keeps a streamed clip's window filled from a loop that runs until it is cancelled or fails. Each
 * turn compares the play position with the window, then seeks, sleeps or appends one decoded
 * block. Reaching the song's end does not end the loop, because playing the song again needs the
 * stream once more.
 */
#include "game/rhythm/component/song_decode.h"

#include <chrono>
#include <exception>
#include <utility>

#include "engine/audio/decoder_notes.h"

namespace MX::Rhythm {

SongDecode::SongDecode(std::unique_ptr<engine::AudioStream> stream, std::shared_ptr<engine::AudioClip> clip)
    : stream_(std::move(stream)), clip_(std::move(clip)), worker_([this] { Run(); }) {}

SongDecode::~SongDecode() {
    Cancel();
    Join();
}

void SongDecode::Join() {
    if (worker_.joinable()) worker_.join();
}

void SongDecode::Run() {
    constexpr auto kNap = std::chrono::milliseconds(5);  // a block plays for far longer
    try {
        engine::StreamWindow& window = *clip_->Window();
        bool ended = false;
        while (!cancel_.load(std::memory_order_relaxed)) {
            // A position up to one block past the window's end is caught up by decoding on; only
            // one further ahead, or before the window's start, moves the stream.
            const std::int64_t playing = window.ReadPosition();
            // Playback jumped (the song started again) or ran ahead of the window: decode from there.
            if (playing < window.Start() || playing > window.End() + engine::AudioStream::kBlockFrames) {
                if (!stream_->Seek(playing)) {
                    error_ = "it cannot be played again from there";
                    break;
                }
                // Restarted only after the seek worked, so that the window and the next block
                // begin at the same frame.
                window.Restart(playing);
                ended = false;
            }
            if (ended || window.Room() < engine::AudioStream::kBlockFrames) {
                std::this_thread::sleep_for(kNap);
                continue;
            }
            std::span<const float> block;
            {
                const engine::DecoderNotesMuted muted;
                block = stream_->Next();
            }
            if (block.empty()) {
                // The end and a refusal both leave the worker napping until playback jumps.
                ended = true;
                if (!stream_->refusal().empty()) error_ = stream_->refusal();
                continue;
            }
            window.Append(block);
        }
    } catch (const std::exception& error) {
        error_ = error.what();
    }
    finished_.store(true, std::memory_order_release);
}

}  // namespace MX::Rhythm
