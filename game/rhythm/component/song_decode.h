#pragma once
// A long song's playback decoded on a worker thread: the worker keeps the streamed clip's window filled
// just ahead of where the clip plays, from the song's start again when it is played again, for as long
// as the song is loaded. Nothing but the clip's window is shared, and it publishes its frames itself.
// Cancel stops the worker after its current block.

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_stream.h"

namespace MX::Rhythm {

class SongDecode {
public:
    // Decodes the opened stream into the streamed clip, whose channels and rate must be the stream's.
    SongDecode(std::unique_ptr<engine::AudioStream> stream, std::shared_ptr<engine::AudioClip> clip);
    // Cancels and joins.
    ~SongDecode();
    SongDecode(const SongDecode&) = delete;
    SongDecode& operator=(const SongDecode&) = delete;

    void Cancel() { cancel_.store(true); }
    bool Finished() const { return finished_.load(std::memory_order_acquire); }
    void Join();
    // After Join: why the worker stopped before it was cancelled, else empty.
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
