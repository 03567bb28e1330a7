#include "QV.Core/Animation/qv_animator_bridge.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_object.h"

namespace QV::Core {
namespace {

int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

int QVAnimatorBridge::ClipFrameCount(const engine::AnimationClip& clip) {
    return RoundHalfEven(static_cast<double>(clip.frameRate) * clip.length);
}

int QVAnimatorBridge::FrameAt(float normalizedTime, int frames) {
    if (frames <= 0) return 0;
    return RoundHalfEven(std::fmod(static_cast<double>(normalizedTime) * frames, frames));
}

void QVAnimatorBridge::PreInit() {
    animator = GetSceneObject().GetComponent<engine::Animator>();
    data = engine::Resources::Load<AnimEventsData>("AnimEventsData");
}

void QVAnimatorBridge::Init() {
    if (!data) throw std::runtime_error("The AnimEventsData asset is missing from the resources");
    animatorContainer = nullptr;
    if (!animator || !animator->Controller()) return;
    for (auto& entry : data->Animators) {
        if (entry.AnimatorController == animator->Controller()->name) {
            animatorContainer = &entry;
            return;
        }
    }
}

void QVAnimatorBridge::OnUpdate() {
    if (!animator || !animator->Controller() || !animatorContainer || !animator->IsInitialized()) return;
    const engine::AnimationClip* clip = animator->CurrentClip();
    if (!clip) return;
    const int hash = engine::StringToHash(clip->name);
    AnimationContainer* animation = nullptr;
    for (auto& entry : animatorContainer->Animations) {
        if (entry.Hash() == hash) {
            animation = &entry;
            break;
        }
    }
    if (!animation) return;
    const int frames = ClipFrameCount(*clip);
    if (frames <= 0) return;

    const double position = static_cast<double>(animator->NormalizedTime()) * frames;
    if (animation != lastAnimation_ || position < lastPosition_) {
        lastAnimation_ = animation;
        lastPosition_ = -std::numeric_limits<double>::infinity();  // the state (re)started
    }
    FireCrossed(*animation, lastPosition_, position, frames);
    lastPosition_ = position;
}

void QVAnimatorBridge::FireCrossed(AnimationContainer& animation, double from, double to, int frames) {
    // Frame f of loop k shows from position k*frames + f - 0.5 on (frame 0 from the loop's start),
    // so it fires when the clip passes that point, once per loop.
    for (auto& entry : animation.AnimationEvents) {
        if (entry.Frame < 0 || entry.Frame > frames) continue;
        const double offset = entry.Frame == 0 ? 0.0 : entry.Frame - 0.5;
        const double firstLoop = std::isinf(from) ? 0.0 : std::floor((from - offset) / frames) + 1.0;
        for (double loop = std::max(0.0, firstLoop); loop * frames + offset <= to; loop += 1.0) {
            if (loop * frames + offset > from) entry.Event.Invoke();
        }
    }
}

}  // namespace QV::Core
