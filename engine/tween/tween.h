#pragma once
// Tween: a handle to a running tween, made by the Tweens factory functions (tweens.h).
//
//   Tween t = Tweens::MoveY(transform, 3.0f, 0.5f).SetEase(Ease::OutBack).SetDelay(0.1f)
//                 .SetLoops(-1, LoopType::Yoyo).SetUnscaled(true).SetId("menu").OnComplete([] {...});
//
// A tween is created playing and first advances on the next Tweens pass of the frame; it
// reads its start value when it starts, after its delay. Configure it before that. Once it
// has completed or been killed (or its target was destroyed) the handle reads as none: not
// active, every setter and control does nothing. A default handle is none.

#include <functional>
#include <memory>
#include <string>

#include "engine/tween/tween_core.h"

namespace engine {

class Tween {
public:
    Tween() = default;

    Tween& SetEase(Ease ease);  // default OutQuad
    Tween& SetDelay(float seconds);  // before the first loop only; negative counts as 0
    // `count` plays in all (0 counts as 1); -1 repeats forever.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Unscaled tweens run on Time::UnscaledDeltaTime(), so they move at time scale 0.
    Tween& SetUnscaled(bool unscaled);
    // The given end becomes an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Tweens::Kill(id) reaches every tween with this id.
    Tween& SetId(std::string id);
    // The tween dies, without completing, once the target is destroyed.
    Tween& SetTarget(Object& target);
    // After every step of the value, the last one included.
    Tween& OnUpdate(std::function<void()> callback);
    // After the last loop, or on Kill(true); never after a plain kill.
    Tween& OnComplete(std::function<void()> callback);

    // Without `complete` the value stays where it is; with it, it jumps to the end and
    // OnComplete runs. Safe from inside the tween's own callbacks.
    void Kill(bool complete = false);
    void Pause();
    void Play();

    bool IsActive() const;
    bool IsPlaying() const;  // active and not paused (also while waiting out its delay)
    float Elapsed() const;  // seconds into the current loop; 0 for none
    float Duration() const;  // seconds of one loop; 0 for none

private:
    friend class TweenManager;
    explicit Tween(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}
    std::shared_ptr<TweenCore> Live() const;
    Tween& Configure(const std::function<void(TweenSettings&)>& change);

    std::weak_ptr<TweenCore> core_;
};

}  // namespace engine
