#pragma once
// A song file decoded on a worker thread into a clip made to fill, for a song whose analysis came from
// the cache: the song plays from the first block on while the rest decodes. Nothing but the clip is
// shared, and it publishes its frames itself. Cancel stops the worker after its current block.

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_stream.h"

namespace MX::Rhythm {

class SongDecode {
public:
    // Decodes the opened stream into clip, whose channels and rate must be the stream's.
    SongDecode(std::unique_ptr<engine::AudioStream> stream, std::shared_ptr<engine::AudioClip> clip);
    // Cancels and joins.
    ~SongDecode();
    SongDecode(const SongDecode&) = delete;
    SongDecode& operator=(const SongDecode&) = delete;

    void Cancel() { cancel_.store(true); }
    bool Finished() const { return finished_.load(std::memory_order_acquire); }
    void Join();
    // After Join: why the clip was not filled to its end, else empty.
    const std::string& Error() const { return error_; }

private:
    void Run();

    std::unique_ptr<engine::AudioStream> stream_;
    std::shared_ptr<engine::AudioClip> clip_;
    std::string error_;  // written by the worker, read after Join
    std::atomic<bool> cancel_{false};
    std::atomic<bool> finished_{false};
    std::thread worker_;
};

}  // namespace MX::Rhythm
