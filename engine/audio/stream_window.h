#pragma once
// The samples a streamed clip holds at a time: a ring of frames just ahead of where it is played, which
// a decoder on another thread keeps filled while one reader (the mixer) plays through it. The reader
// tells where it plays (MarkRead) and reads only forward from there; the writer never overwrites a frame
// at or after that place. Every sample is an atomic, so a reader that meets a jump (the song started
// again) reads an old or a new value of the same frame, or silence, never a torn one.

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>

namespace engine {

class StreamWindow {
public:
    StreamWindow(int channels, std::int64_t capacityFrames);

    // Reader: a sample of a frame the window holds, else 0.
    float Sample(std::int64_t frame, int channel) const;
    // Reader: playback is at frame and reads on from there.
    void MarkRead(std::int64_t frame) { read_.store(frame, std::memory_order_release); }

    // Writer: where playback is, and the frames held, [Start(), End()).
    std::int64_t ReadPosition() const { return read_.load(std::memory_order_acquire); }
    std::int64_t Start() const { return start_.load(std::memory_order_acquire); }
    std::int64_t End() const { return end_.load(std::memory_order_acquire); }
    // Writer: the frames that can be appended without overwriting one playback may still read.
    std::int64_t Room() const;
    // Writer: empties the window, which goes on from frame.
    void Restart(std::int64_t frame);
    // Writer: appends the interleaved frames after End(), as many as there is room for; returns how many.
    std::int64_t Append(std::span<const float> interleaved);

private:
    int channels_;
    std::int64_t capacity_;
    std::unique_ptr<std::atomic<float>[]> ring_;
    std::atomic<std::int64_t> start_{0};
    std::atomic<std::int64_t> end_{0};
    std::atomic<std::int64_t> read_{0};
};

}  // namespace engine
