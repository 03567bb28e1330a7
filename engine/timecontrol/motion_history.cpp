/*
 * Keeps a body's recent states in a fixed ring and rebuilds the state at a requested time by
 * blending two neighbours. Recording overwrites the oldest entry once the ring is full, and
 * rewinding cuts the tail so that recording can continue from there.
 */
#include "engine/timecontrol/motion_history.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

MotionHistory::MotionHistory(std::size_t capacity) { SetCapacity(capacity); }

void MotionHistory::SetCapacity(std::size_t capacity) {
    buffer_.assign(std::max<std::size_t>(capacity, 2), MotionSnapshot{});
    head_ = 0;
    count_ = 0;
}

void MotionHistory::Record(const MotionSnapshot& snapshot) {
    if (count_ > 0 && snapshot.time <= Newest().time) {
        buffer_[(head_ + count_ - 1) % buffer_.size()] = snapshot;
        return;
    }
    // When full, the head moves on one slot and the write below lands on the slot it left: with
    // capacity 4 and head 0, head becomes 1 and slot (1 + 3) % 4 = 0 is reused.
    if (count_ == buffer_.size()) {
        head_ = (head_ + 1) % buffer_.size();
        --count_;
    }
    buffer_[(head_ + count_) % buffer_.size()] = snapshot;
    ++count_;
}

MotionSnapshot MotionHistory::Sample(float time) const {
    assert(count_ > 0);
    if (time <= Oldest().time) return Oldest();
    if (time >= Newest().time) return Newest();
    // The first snapshot newer than `time`; times increase along the buffer.
    std::size_t low = 1;
    // With times 0, 1, 2, 3 and a request for 1.5, the search ends at index 2, so the blend runs
    // from 1 to 2 with t = 0.5.
    std::size_t high = count_ - 1;
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        if (At(middle).time > time) high = middle;
        else low = middle + 1;
    }
    const MotionSnapshot& before = At(low - 1);
    const MotionSnapshot& after = At(low);
    const float t = (time - before.time) / (after.time - before.time);
    MotionSnapshot sample;
    sample.time = time;
    sample.position = Vector2::Lerp(before.position, after.position, t);
    sample.rotation = Lerp(before.rotation, after.rotation, t);
    sample.velocity = Vector2::Lerp(before.velocity, after.velocity, t);
    sample.angularVelocity = Lerp(before.angularVelocity, after.angularVelocity, t);
    return sample;
}

void MotionHistory::TruncateAfter(float time) {
    if (count_ == 0 || time >= Newest().time) return;
    // Sampled before the cut, which removes the newer neighbour it needs. A time before the oldest
    // snapshot empties the ring, and the oldest state goes back in with its own time.
    const MotionSnapshot state = Sample(time);
    while (count_ > 0 && Newest().time > time) --count_;
    Record(state);
}

}  // namespace engine
