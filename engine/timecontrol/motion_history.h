#pragma once
// A ring buffer of a body's recorded states, stamped with the local time they were taken at,
// read back at any time between the oldest and the newest by interpolation.

#include <cstddef>
#include <vector>

#include "engine/core/vector.h"

namespace engine {

struct MotionSnapshot {
    float time = 0.0f;  // local seconds
    Vector2 position;
    float rotation = 0.0f;  // degrees, not wrapped
    Vector2 velocity;       // local: metres per local second
    float angularVelocity = 0.0f;
};

class MotionHistory {
public:
    // Holds at most `capacity` snapshots (at least 2); the oldest go first.
    explicit MotionHistory(std::size_t capacity = 2);
    void SetCapacity(std::size_t capacity);  // forgets everything
    std::size_t Capacity() const { return buffer_.size(); }

    // Appends a snapshot; one not newer than the newest replaces it.
    void Record(const MotionSnapshot& snapshot);
    void Clear() { count_ = 0; }
    bool Empty() const { return count_ == 0; }
    std::size_t Size() const { return count_; }
    const MotionSnapshot& Oldest() const { return At(0); }
    const MotionSnapshot& Newest() const { return At(count_ - 1); }

    // The state at `time`, interpolated between the snapshots around it and held at the
    // oldest or newest outside them. Not for an empty history.
    MotionSnapshot Sample(float time) const;
    // Forgets what came after `time`; the state at `time` becomes the newest snapshot.
    void TruncateAfter(float time);

private:
    const MotionSnapshot& At(std::size_t index) const { return buffer_[(head_ + index) % buffer_.size()]; }

    std::vector<MotionSnapshot> buffer_;
    std::size_t head_ = 0;  // the oldest
    std::size_t count_ = 0;
};

}  // namespace engine
