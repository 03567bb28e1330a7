#pragma once
// Shakes: the value jumps between offsets that swing to alternate sides of its rest, each
// turned by up to `randomness` degrees from straight back, and ends on the rest exactly. The
// rest is the value a shake finds when it starts, unless another shake of the same value is
// still running: then it is that shake's rest, so a shake restarted part-way does not take a
// shaken value for its rest. A shake killed part-way puts its rest back.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/quaternion.h"
#include "engine/core/vector.h"
#include "engine/tween/tween_core.h"

namespace engine {

class World;

struct ShakeShape {
    Vector3 strength;          // largest offset per axis; axes at 0 stay still
    int vibrato = 10;          // swings per second
    float randomness = 90.0f;  // degrees, 0 to 180
    bool fadeOut = true;       // swings shrink towards the end
};

// Offsets from the rest, evenly spaced in time: zero first and last, one swing between per
// vibrato step (at least one). Draws from engine::Random.
std::vector<Vector3> MakeShakePath(const ShakeShape& shape, float duration);
// The offset at progress in [0, 1] (clamped), between the path's neighbouring points.
Vector3 ShakeOffsetAt(const std::vector<Vector3>& path, float progress);

inline Vector3 Shaken(Vector3 rest, Vector3 offset) { return rest + offset; }
// Rotations take the offset as Euler degrees on top of the rest rotation.
inline Quaternion Shaken(Quaternion rest, Vector3 offset) {
    return rest * Quaternion::Euler(offset.x, offset.y, offset.z);
}

// The rests of the running shakes, per object and shaken value (a World service).
class ShakeRests {
public:
    enum class Channel { Position, Rotation, Scale };
    // Given the value found when a shake starts, the rest it shakes around; held while the
    // returned pointer lives.
    template <typename T>
    using Source = std::function<std::shared_ptr<const T>(T found)>;

    explicit ShakeRests(World& /*world*/) {}

    template <typename T>
    Source<T> For(std::uint64_t objectId, Channel channel) {
        return [book = book_, key = Key{objectId, channel}](T found) {
            std::erase_if(*book, [](const auto& entry) { return entry.second.expired(); });
            std::weak_ptr<const void>& slot = (*book)[key];
            if (auto held = slot.lock()) return std::static_pointer_cast<const T>(held);
            auto rest = std::make_shared<const T>(found);
            slot = rest;
            return rest;
        };
    }

private:
    using Key = std::pair<std::uint64_t, Channel>;
    using Book = std::map<Key, std::weak_ptr<const void>>;
    // Shared with the sources, which may outlive this service while the world is torn down.
    std::shared_ptr<Book> book_ = std::make_shared<Book>();
};

// T is Vector3 (position, scale) or Quaternion (rotation).
template <typename T>
class ShakeDriver final : public TweenDriver {
public:
    ShakeDriver(std::function<T()> get, std::function<void(T)> set, ShakeRests::Source<T> restFor, ShakeShape shape,
                float duration)
        : get_(std::move(get)),
          set_(std::move(set)),
          restFor_(std::move(restFor)),
          shape_(shape),
          duration_(duration) {}

    void Begin(bool /*relative*/) override {
        rest_ = restFor_(get_());
        path_ = MakeShakePath(shape_, duration_);
    }
    void Apply(float eased, std::int64_t /*cycle*/) override { set_(Shaken(*rest_, ShakeOffsetAt(path_, eased))); }
    void End(bool completed) override {
        if (!completed && rest_) set_(*rest_);
        rest_.reset();
    }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    ShakeRests::Source<T> restFor_;
    ShakeShape shape_;
    float duration_;
    std::shared_ptr<const T> rest_;
    std::vector<Vector3> path_;
};

}  // namespace engine
