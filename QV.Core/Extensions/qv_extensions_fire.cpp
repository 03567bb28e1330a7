#include "QV.Core/Extensions/qv_extensions_fire.h"

#include "engine/core/time.h"
#include "engine/scene/routine.h"

namespace QV::Core::QVExtensions {
namespace {

// Waits while `remaining` is above 0, lowering it by `step()` each unpaused frame.
template <typename T, typename Step>
engine::Routine Countdown(std::shared_ptr<FireHandle> handle, T remaining, Step step, std::function<void()> onFire) {
    while (remaining > T{}) {
        if (handle->killed) co_return;
        if (!handle->paused) remaining -= step();
        co_await engine::NextFrame();
    }
    // A kill during the last frame of the wait still counts.
    if (!handle->killed) onFire();
}

}  // namespace

std::shared_ptr<FireHandle> FireAction(engine::Component& component, float delay, std::function<void()> onFire) {
    auto handle = std::make_shared<FireHandle>(component);
    component.StartRoutine(Countdown(handle, delay, [] { return engine::Time::DeltaTime(); }, std::move(onFire)));
    return handle;
}

std::shared_ptr<FireHandle> FireAction(engine::Component& component, int frameDelay, std::function<void()> onFire) {
    auto handle = std::make_shared<FireHandle>(component);
    component.StartRoutine(Countdown(handle, frameDelay, [] { return 1; }, std::move(onFire)));
    return handle;
}

}  // namespace QV::Core::QVExtensions
