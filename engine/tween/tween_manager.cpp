#include "engine/tween/tween_manager.h"

#include "engine/core/time.h"
#include "engine/scene/guard.h"

namespace engine {

TweenManager::TweenManager(World& world) : world_(world) {
    hook_ = world_.AddHook(FrameStage::Tweens, HookOrder::Tweens, [this] { StepAll(); });
}

TweenManager::~TweenManager() { world_.RemoveHook(hook_); }

Tween TweenManager::Add(std::unique_ptr<TweenDriver> driver, float duration) {
    auto core = std::make_shared<TweenCore>(std::move(driver), duration);
    tweens_.push_back(core);
    return Tween(core);
}

void TweenManager::StepAll() {
    // Only the tweens that existed when the pass began; callbacks may append more.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<TweenCore> core = tweens_[i];
        const float delta = core->settings.unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        // One failing callback is logged and costs only its own tween's step.
        CallGuarded(nullptr, [&] { core->Advance(delta); });
    }
    std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& core) { return !core->IsAlive(); });
}

int TweenManager::Kill(const std::string& id, bool complete) {
    if (id.empty()) return 0;
    return KillWhere([&id](const TweenCore& core) { return core.settings.id == id; }, complete);
}

int TweenManager::KillTarget(Object& target, bool complete) {
    return KillWhere([&target](const TweenCore& core) { return core.TargetIs(target); }, complete);
}

int TweenManager::KillWhere(const std::function<bool(const TweenCore&)>& matches, bool complete) {
    // A snapshot: completion callbacks may add tweens while we go.
    const std::vector<std::shared_ptr<TweenCore>> snapshot = tweens_;
    int killed = 0;
    for (const auto& core : snapshot) {
        if (!core->IsAlive() || !matches(*core)) continue;
        core->Kill(complete);
        ++killed;
    }
    return killed;
}

}  // namespace engine
