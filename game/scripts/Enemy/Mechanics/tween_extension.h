#pragma once
// Tween helpers of the enemy and its mechanics.

#include "engine/timecontrol/local_time_scale.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"

namespace MX::Scripts::Enemy::Mechanics::TweenExtension {

// Kills the tween (completing it first when asked); a handle that names no live tween is left alone.
inline void SafeKill(engine::Tween& tween, bool complete = false) {
    if (tween.IsActive()) tween.Kill(complete);
}

// Turns an object's own time scale from where it is to `to`; the tween dies with the component.
inline engine::Tween TimeScaleTo(engine::LocalTimeScale& time, float to, float duration) {
    engine::LocalTimeScale* scale = &time;
    return engine::Tweens::To([scale] { return scale->TimeScale(); },
                              [scale](float value) { scale->SetTimeScale(value); }, to, duration)
        .SetTarget(time);
}

}  // namespace MX::Scripts::Enemy::Mechanics::TweenExtension
