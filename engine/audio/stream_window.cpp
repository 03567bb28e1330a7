/*
 * Maps ever-growing frame numbers onto a fixed ring by remainder and passes frames from one writer
 * to one reader without a lock. Append first gives up the old frames, then writes the samples,
 * then publishes them through end_; Sample checks both bounds before it reads. MarkRead closes the
 * circle, as Room limits Append by the reader's place.
 */
#include "engine/audio/stream_window.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::int64_t kReadAhead = 2;  // frames a reader reads past its mark (the next, for interpolation)

}  // namespace

// At least three frames, so that an empty window at the read position has room for one.
StreamWindow::StreamWindow(int channels, std::int64_t capacityFrames)
    : channels_(std::max(channels, 1)),
      capacity_(std::max<std::int64_t>(capacityFrames, kReadAhead + 1)),
      ring_(std::make_unique<std::atomic<float>[]>(static_cast<std::size_t>(capacity_ * channels_))) {}

float StreamWindow::Sample(std::int64_t frame, int channel) const {
    if (frame < start_.load(std::memory_order_acquire) || frame >= end_.load(std::memory_order_acquire)) return 0.0f;
    return ring_[static_cast<std::size_t>((frame % capacity_) * channels_ + channel)].load(std::memory_order_relaxed);
}

std::int64_t StreamWindow::Room() const {
    // With capacity 100, playback at 40 and the end at 120, 18 frames fit. After a jump back the
    // difference can be negative, which counts as no room.
    return std::max<std::int64_t>(ReadPosition() + capacity_ - kReadAhead - End(), 0);
}

void StreamWindow::Restart(std::int64_t frame) {
    end_.store(frame, std::memory_order_release);
    start_.store(frame, std::memory_order_release);
}

std::int64_t StreamWindow::Append(std::span<const float> interleaved) {
    const std::int64_t end = End();
    // An incomplete last frame is dropped: 7 stereo samples count as 3 frames.
    const std::int64_t count = std::min(static_cast<std::int64_t>(interleaved.size()) / channels_, Room());
    if (count <= 0) return 0;
    // Frames about to be overwritten leave the window first.
    start_.store(std::max(Start(), end + count - capacity_), std::memory_order_release);
    for (std::int64_t i = 0; i < count; ++i) {
        const std::size_t slot = static_cast<std::size_t>(((end + i) % capacity_) * channels_);
        for (int c = 0; c < channels_; ++c) {
            ring_[slot + static_cast<std::size_t>(c)].store(interleaved[static_cast<std::size_t>(i * channels_ + c)],
                                                            std::memory_order_relaxed);
        }
    }
    // The release store comes last, so a reader that sees the new end also sees the samples stored
    // above.
    end_.store(end + count, std::memory_order_release);
    return count;
}

}  // namespace engine
