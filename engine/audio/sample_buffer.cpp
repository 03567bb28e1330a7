/*
 * Keeps samples in a private anonymous mapping that Append enlarges and hands out slice by slice.
 * The methods rely on everything between size_ and capacity_ being zero, so Append clears nothing
 * and Truncate has to. Growth may move the mapping, so a span from an earlier call must not be
 * used after an Append that grows it.
 */
#include "engine/audio/sample_buffer.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t kMinCapacity = std::size_t{1} << 20;

}  // namespace

SampleBuffer::~SampleBuffer() {
    if (data_ != nullptr) munmap(data_, capacity_ * sizeof(float));
}

SampleBuffer::SampleBuffer(SampleBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

SampleBuffer& SampleBuffer::operator=(SampleBuffer&& other) noexcept {
    if (this != &other) {
        // The old mapping goes to a local, whose destructor unmaps it when this block ends.
        SampleBuffer old(std::move(*this));
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
}

std::span<float> SampleBuffer::Append(std::size_t count) {
    // size_ never exceeds capacity_, so this subtraction cannot wrap, whereas size_ + count could.
    if (count > capacity_ - size_) {
        if (count > (SIZE_MAX / sizeof(float)) / 2 - size_) throw std::bad_alloc();
        // Doubling keeps remaps rare: with 1048576 samples full, one more asks for 2097152.
        const std::size_t capacity = std::max({kMinCapacity, 2 * capacity_, size_ + count});
        // Anonymous pages are zero until written and take memory only then; mremap moves the written ones.
        void* grown =
            data_ == nullptr
                ? mmap(nullptr, capacity * sizeof(float), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
                : mremap(data_, capacity_ * sizeof(float), capacity * sizeof(float), MREMAP_MAYMOVE);
        // A failed mremap leaves the old mapping in place, and no member has changed yet, so the
        // samples so far survive the exception.
        if (grown == MAP_FAILED) throw std::bad_alloc();
        data_ = static_cast<float*>(grown);
        capacity_ = capacity;
    }
    const std::span<float> appended(data_ + size_, count);
    size_ += count;
    return appended;
}

void SampleBuffer::Truncate(std::size_t size) {
    // Samples cut off are zeroed again, as Append promises for whatever it hands out next.
    if (size < size_) std::fill(data_ + size, data_ + size_, 0.0f);
    size_ = std::min(size, size_);
}

}  // namespace engine
