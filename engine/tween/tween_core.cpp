#include "engine/tween/tween_core.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Copied before the call: the callback may replace itself through its own handle.
void Notify(const std::function<void()>& callback) {
    if (!callback) return;
    const std::function<void()> call = callback;
    call();
}

// Loops a long frame passes at once; bounded so a huge delta cannot overflow the count.
std::int64_t LoopsPassed(float position, float duration) {
    return static_cast<std::int64_t>(std::min(static_cast<double>(position) / duration, 1e15));
}

}  // namespace

TweenCore::TweenCore(std::unique_ptr<TweenDriver> driver, float duration)
    : driver_(std::move(driver)), duration_(duration > 0.0f ? duration : 0.0f) {}

void TweenCore::SetTarget(Object& target) {
    target_.Reset(&target);
    hasTarget_ = true;
}

bool TweenCore::TargetIs(Object& object) const { return hasTarget_ && target_ == Ref<Object>(&object); }

bool TweenCore::IsAlive() const { return !ended_ && (!hasTarget_ || target_); }

void TweenCore::Advance(float delta) {
    if (!IsAlive() || !settings.playing) return;
    if (!begun_) {
        waited_ += delta;
        if (waited_ < settings.delay) return;
        delta = waited_ - settings.delay;
        Begin();
    }
    position_ += delta;
    if (position_ >= duration_) {
        // A zero-length tween plays all its loops at once, or one a frame when it loops forever.
        const std::int64_t passed =
            duration_ > 0.0f ? LoopsPassed(position_, duration_) : (Forever() ? 1 : PlayCount() - loop_);
        if (!Forever() && loop_ + passed >= PlayCount()) {
            ShowEnd();
            Notify(settings.onUpdate);
            if (!ended_) Finish();  // the update callback may have ended it already
            return;
        }
        loop_ += passed;
        position_ = duration_ > 0.0f ? std::fmod(position_, duration_) : 0.0f;
    }
    Show(duration_ > 0.0f ? position_ / duration_ : 1.0f, loop_);
    Notify(settings.onUpdate);
}

void TweenCore::Kill(bool complete) {
    if (!IsAlive()) return;
    if (!complete) {
        ended_ = true;
        if (begun_ && driver_) driver_->End(false);
        return;
    }
    if (!begun_) Begin();
    ShowEnd();
    Finish();
}

void TweenCore::Begin() {
    begun_ = true;
    if (driver_) driver_->Begin(settings.relative);
}

void TweenCore::Show(float linearProgress, std::int64_t loop) {
    if (!driver_) return;
    const bool backwards = settings.loopType == LoopType::Yoyo && loop % 2 == 1;
    const float eased = ApplyEase(settings.ease, backwards ? 1.0f - linearProgress : linearProgress);
    driver_->Apply(eased, settings.loopType == LoopType::Incremental ? loop : 0);
}

void TweenCore::ShowEnd() {
    if (!Forever()) loop_ = PlayCount() - 1;
    position_ = duration_;
    Show(1.0f, loop_);
}

void TweenCore::Finish() {
    ended_ = true;
    if (driver_) driver_->End(true);
    const std::function<void()> onComplete = std::move(settings.onComplete);
    settings.onComplete = nullptr;
    if (onComplete) onComplete();
}

}  // namespace engine
