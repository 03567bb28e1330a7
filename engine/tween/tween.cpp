/*
 * Forwards each call on a handle to the tween's core, provided Live still finds one. Setters go
 * through Configure, which edits the core's settings in place, so a change counts from the next
 * time the core reads that setting. The handle holds only a weak pointer and does not keep the
 * tween running.
 */
#include "engine/tween/tween.h"

namespace engine {

// A finished core can stay in the manager's list until its next pass ends, so a successful lock is
// not enough. The returned pointer also keeps the core in existence while the caller uses it.
std::shared_ptr<TweenCore> Tween::Live() const {
    std::shared_ptr<TweenCore> core = core_.lock();
    return core && core->IsAlive() ? core : nullptr;
}

// Runs `change` before returning, which is why the setters' lambdas may capture their parameters
// by reference.
Tween& Tween::Configure(const std::function<void(TweenSettings&)>& change) {
    if (auto core = Live()) change(core->settings);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    return Configure([&](TweenSettings& s) { s.ease = ease; });
}

Tween& Tween::SetDelay(float seconds) {
    // NaN fails the comparison and becomes 0 as well.
    return Configure([&](TweenSettings& s) { s.delay = seconds > 0.0f ? seconds : 0.0f; });
}

Tween& Tween::SetLoops(int count, LoopType type) {
    return Configure([&](TweenSettings& s) {
        s.loops = count;
        s.loopType = type;
    });
}

Tween& Tween::SetUnscaled(bool unscaled) {
    return Configure([&](TweenSettings& s) { s.unscaled = unscaled; });
}

Tween& Tween::SetRelative(bool relative) {
    return Configure([&](TweenSettings& s) { s.relative = relative; });
}

Tween& Tween::SetId(std::string id) {
    return Configure([&](TweenSettings& s) { s.id = std::move(id); });
}

// Goes through the core, not the settings, because the core also notes that a target was set; that
// tells a destroyed target from none.
Tween& Tween::SetTarget(Object& target) {
    if (auto core = Live()) core->SetTarget(target);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    return Configure([&](TweenSettings& s) { s.onUpdate = std::move(callback); });
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    return Configure([&](TweenSettings& s) { s.onComplete = std::move(callback); });
}

void Tween::Kill(bool complete) {
    if (auto core = Live()) core->Kill(complete);
}

void Tween::Pause() {
    // The core skips its whole step while paused, so a delay stops counting too.
    Configure([](TweenSettings& s) { s.playing = false; });
}

void Tween::Play() {
    Configure([](TweenSettings& s) { s.playing = true; });
}

bool Tween::IsActive() const { return Live() != nullptr; }

bool Tween::IsPlaying() const {
    auto core = Live();
    return core && core->settings.playing;
}

float Tween::Elapsed() const {
    auto core = Live();
    return core ? core->Elapsed() : 0.0f;
}

float Tween::Duration() const {
    auto core = Live();
    return core ? core->Duration() : 0.0f;
}

}  // namespace engine
