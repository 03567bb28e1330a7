#pragma once
// Interleaved float samples of a length not known in advance. It grows by remapping pages instead of
// copying them, so decoding a song needs about the song's own size at its peak.

#include <cstddef>
#include <span>

namespace engine {

class SampleBuffer {
public:
    SampleBuffer() = default;
    ~SampleBuffer();
    SampleBuffer(SampleBuffer&& other) noexcept;
    SampleBuffer& operator=(SampleBuffer&& other) noexcept;
    SampleBuffer(const SampleBuffer&) = delete;
    SampleBuffer& operator=(const SampleBuffer&) = delete;

    // Appends count zeroed samples and returns them for writing. Throws std::bad_alloc.
    std::span<float> Append(std::size_t count);
    // Keeps the first size samples (no more than there are).
    void Truncate(std::size_t size);

    std::span<const float> samples() const { return {data_, size_}; }
    std::span<float> samples() { return {data_, size_}; }
    std::size_t size() const { return size_; }

private:
    float* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;  // in samples
};

}  // namespace engine
