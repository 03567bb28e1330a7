#include "game/rhythm/component/song_decode.h"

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
    try {
        const engine::DecoderNotesMuted muted;
        for (std::span<const float> block;
             !cancel_.load(std::memory_order_relaxed) && !(block = stream_->Next()).empty();) {
            clip_->Fill(block);
        }
        if (!stream_->refusal().empty()) error_ = stream_->refusal();
        if (error_.empty() && !cancel_.load() && clip_->Filled() < clip_->Samples()) error_ = "it ends early";
    } catch (const std::exception& error) {
        error_ = error.what();
    }
    finished_.store(true, std::memory_order_release);
}

}  // namespace MX::Rhythm
