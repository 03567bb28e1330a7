#pragma once
// One tween's settings and progress. The TweenManager owns and steps it; Tween handles steer
// it. What the tween changes is its driver's business: the core only keeps time and loops.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace engine {

// Restart jumps back to the start each loop, Yoyo plays every second loop backwards,
// Incremental carries on from where the last loop ended.
enum class LoopType { Restart, Yoyo, Incremental };

// Writes the value a tween animates.
class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    // Reads the start value, when the tween starts (after its delay); `relative` makes the
    // given end an offset from that start.
    virtual void Begin(bool relative) = 0;
    // Writes the value at eased progress (0 the start, 1 the end, beyond for overshooting
    // eases); `cycle` is how many changes an incremental tween has already added.
    virtual void Apply(float eased, std::int64_t cycle) = 0;
    // The tween ended after it had begun: it completed (`completed`) or was killed while its
    // target was still there. A driver that must not leave its value part-way puts it back.
    virtual void End(bool /*completed*/) {}
};

struct TweenSettings {
    Ease ease = Ease::OutQuad;
    float delay = 0.0f;  // never negative
    int loops = 1;  // plays in all; negative repeats forever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool relative = false;
    bool playing = true;
    std::string id;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};

class TweenCore {
public:
    // A null driver animates nothing (a delayed call). Durations below 0 count as 0.
    TweenCore(std::unique_ptr<TweenDriver> driver, float duration);

    TweenSettings settings;

    // The tween dies, without completing, once this object is destroyed.
    void SetTarget(Object& target);
    bool TargetIs(Object& object) const;
    // Not completed, not killed, and its target (when it has one) not destroyed.
    bool IsAlive() const;

    // Moves the tween on by `delta` seconds of its clock, running its callbacks.
    void Advance(float delta);
    // Ends the tween; with `complete` it first shows the value its last loop ends on
    // (the current loop's, when it loops forever) and runs OnComplete.
    void Kill(bool complete);

    float Elapsed() const { return position_; }  // seconds into the current loop
    float Duration() const { return duration_; }  // seconds of one loop

private:
    void Begin();
    void Show(float linearProgress, std::int64_t loop);
    void ShowEnd();
    void Finish();
    bool Forever() const { return settings.loops < 0; }
    std::int64_t PlayCount() const { return settings.loops > 1 ? settings.loops : 1; }

    std::unique_ptr<TweenDriver> driver_;
    float duration_;
    Ref<Object> target_;
    bool hasTarget_ = false;
    float waited_ = 0.0f;
    bool begun_ = false;
    float position_ = 0.0f;
    std::int64_t loop_ = 0;
    bool ended_ = false;
};

}  // namespace engine

ZARVO_ENUM_NAMES(engine::LoopType, {engine::LoopType::Restart, "Restart"}, {engine::LoopType::Yoyo, "Yoyo"},
                 {engine::LoopType::Incremental, "Incremental"});
