#pragma once
// Audio files decoding on worker threads while the frames run: start-up paints its first menu without
// waiting for music it plays later. The decoders' notes are muted for the batch's whole run, and the
// decoded audio reaches the main thread through the join in Take.

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_file.h"
#include "engine/audio/audio_stream.h"

namespace engine {

class ClipDecodeBatch {
public:
    // Starts decoding the opened streams, side by side.
    explicit ClipDecodeBatch(std::vector<std::unique_ptr<AudioStream>> streams);
    // Stops the decoding between two blocks and waits for the workers.
    ~ClipDecodeBatch() = default;
    ClipDecodeBatch(const ClipDecodeBatch&) = delete;
    ClipDecodeBatch& operator=(const ClipDecodeBatch&) = delete;

    // Every stream is decoded (or failed): Take returns at once.
    bool Done() const { return left_.load(std::memory_order_acquire) == 0; }
    // Waits for the batch; stream i's audio, or nothing with the reason in errors[i]. Once only.
    std::vector<std::optional<DecodedAudio>> Take(std::vector<std::string>& errors);

private:
    struct Result {
        std::optional<DecodedAudio> audio;
        std::string error;
    };

    std::vector<std::unique_ptr<AudioStream>> streams_;
    std::vector<Result> results_;  // written by the runner, read after its join
    std::atomic<std::size_t> left_;
    std::jthread runner_;  // last: stopped and joined before the fields it writes go
};

}  // namespace engine
