#pragma once
// Runs designer module actions at chosen frames of the clip that the object's animator plays.
// Each configured frame fires once per loop of the clip, whatever the game's frame rate:
// frames a slow update skips over still fire, and a fast one never fires a frame twice.
// A clip of 0 frames fires nothing. The controller entry is chosen once, in Init.

#include <limits>
#include <memory>

#include "QV.Core/Animation/anim_events_data.h"
#include "QV.Core/Views/qv_view.h"

namespace engine {
class Animator;
struct AnimationClip;
}

namespace QV::Core {

class QVAnimatorBridge : public QVView {
public:
    // frames = frame rate x length, rounded half to even; the frame shown at a normalized time is
    // (normalized x frames) mod frames, rounded the same way (0 to frames inclusive).
    static int ClipFrameCount(const engine::AnimationClip& clip);
    static int FrameAt(float normalizedTime, int frames);

protected:
    void PreInit() override;
    void Init() override;
    void OnUpdate() override;

private:
    void FireCrossed(AnimationContainer& animation, double from, double to, int frames);

    std::shared_ptr<AnimEventsData> data;
    AnimatorContainer* animatorContainer = nullptr;
    engine::Ref<engine::Animator> animator;

    // Where the last update left the clip, in frames since the state started.
    const AnimationContainer* lastAnimation_ = nullptr;
    double lastPosition_ = -std::numeric_limits<double>::infinity();
};

}  // namespace QV::Core
