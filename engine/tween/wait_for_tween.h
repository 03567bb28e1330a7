#pragma once
// A routine wait that ends once a tween has completed or been killed:
//   co_await WaitForTween(Tweens::Scale(transform, Vector3::One(), 0.3f));
// Like every wait it lasts at least until the next frame's routine pass.

#include "engine/scene/routine.h"
#include "engine/tween/tween.h"

namespace engine {

struct WaitForTween : WaitCondition {
    explicit WaitForTween(Tween tween);
};

}  // namespace engine
