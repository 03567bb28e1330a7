/*
 * Decodes opened streams on a runner thread that starts the workers, holds the decoder mute until
 * they finish and lets them see a stop request. Workers draw stream indexes from one shared
 * counter and write only the result of the index they drew, so the results need no lock. Done
 * watches the count of streams left; Take joins the runner and moves the results out in stream
 * order.
 */
#include "engine/audio/clip_decode_batch.h"

#include <algorithm>
#include <new>

#include "engine/audio/decoder_notes.h"

namespace engine {

ClipDecodeBatch::ClipDecodeBatch(std::vector<std::unique_ptr<AudioStream>> streams)
    : streams_(std::move(streams)), results_(streams_.size()), left_(streams_.size()) {
    runner_ = std::jthread([this](std::stop_token stop) {
        const DecoderNotesMuted muted;
        std::atomic<std::size_t> next{0};
        const auto work = [&] {
            for (std::size_t i; (i = next++) < streams_.size();) {
                Result& result = results_[i];
                try {
                    result.audio = DecodeStream(*streams_[i], result.error,
                                                [&stop](std::span<const float>) { return !stop.stop_requested(); });
                } catch (const std::bad_alloc&) {
                    result.audio.reset();
                    result.error = "not enough memory to decode it";
                }
                // Audio cut short by a stop must not pass for a whole clip; the count below still
                // falls.
                if (stop.stop_requested()) result.audio.reset();
                left_.fetch_sub(1, std::memory_order_release);
            }
        };
        // hardware_concurrency may return 0, hence the floor of one: with 8 threads, 20 streams
        // get 8 workers and 3 streams get 3.
        const std::size_t count =
            std::min<std::size_t>(streams_.size(), std::max(1u, std::thread::hardware_concurrency()));
        // Declared last, so the workers are joined before the counter, the lambda and the mute
        // they rely on are destroyed.
        std::vector<std::jthread> workers;
        for (std::size_t i = 0; i < count; ++i) workers.emplace_back(work);
    });
}

std::vector<std::optional<DecodedAudio>> ClipDecodeBatch::Take(std::vector<std::string>& errors) {
    runner_.join();
    std::vector<std::optional<DecodedAudio>> audio;
    errors.clear();
    for (Result& result : results_) {
        audio.push_back(std::move(result.audio));
        errors.push_back(std::move(result.error));
    }
    return audio;
}

}  // namespace engine
