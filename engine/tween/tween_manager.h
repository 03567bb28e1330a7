#pragma once
// The world's tweens: a World service (World::Service<TweenManager>()) that steps every live
// tween once per frame in the Tweens stage, after routines and before LateUpdate. Tweens made
// during that pass (in callbacks) first advance on the next one. Use the Tweens factory
// functions rather than this class directly.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace engine {

class TweenManager {
public:
    explicit TweenManager(World& world);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Registers a new tween, playing, over `duration` seconds a loop.
    Tween Add(std::unique_ptr<TweenDriver> driver, float duration);

    // Kill every live tween with the id (an empty id names none) or the target; returns how
    // many were killed. Tweens made by their completion callbacks are left alone.
    int Kill(const std::string& id, bool complete);
    int KillTarget(Object& target, bool complete);

private:
    void StepAll();
    int KillWhere(const std::function<bool(const TweenCore&)>& matches, bool complete);

    World& world_;
    World::HookId hook_;
    std::vector<std::shared_ptr<TweenCore>> tweens_;
};

}  // namespace engine
