/*
 * Resolves bound types to objects, injects members and runs work that has to wait until the
 * objects around it are complete. Providers can resolve further types, so resolutions nest; a
 * depth counter tells when the outermost one has ended, and only then does the queue of deferred
 * steps run.
 */
#include "engine/di/container.h"

namespace engine {

void Container::CheckUnbound(const std::type_info& type, const std::string& name) const {
    if (bindings_.count(std::type_index(type)) > 0) throw ContainerError("'" + name + "' is already bound");
}

std::shared_ptr<void> Container::ResolveErased(const std::type_info& type, const std::string& name) {
    auto it = bindings_.find(std::type_index(type));
    if (it == bindings_.end()) throw ContainerError("Unable to resolve '" + name + "': it is not bound");
    std::shared_ptr<void> found;
    ++resolving_;
    try {
        found = it->second();
    } catch (...) {
        // The depth must drop on a throw as well, or deferred steps would never run again.
        --resolving_;
        throw;
    }
    --resolving_;
    RunDeferredSteps();
    return found;
}

void Container::AfterResolution(std::function<void()> step) {
    deferred_.push_back(std::move(step));
    RunDeferredSteps();
}

void Container::RunDeferredSteps() {
    // A step may resolve, and so come back here: the loop already running takes its steps.
    if (resolving_ > 0 || runningDeferred_) return;
    runningDeferred_ = true;
    try {
        while (!deferred_.empty()) {
            // Moving the batch out lets a step queue more work without disturbing this loop; the
            // outer loop then picks it up.
            const std::vector<std::function<void()>> steps = std::move(deferred_);
            deferred_.clear();
            for (const auto& step : steps) step();
        }
    } catch (...) {
        runningDeferred_ = false;
        throw;
    }
    runningDeferred_ = false;
}

std::shared_ptr<void> Injector::Resolve(const std::type_info& type, const std::string& name, bool required) {
    // Only a missing binding gives null here; a bound type whose provider throws still raises.
    if (!required && container_.bindings_.count(std::type_index(type)) == 0) return nullptr;
    return container_.ResolveErased(type, name);
}

void Container::Inject(Injectable& target) {
    Injector injector(*this);
    target.Inject(injector);
    for (auto& step : injector.steps_) step();
    for (auto& step : injector.afterSteps_) AfterResolution(std::move(step));
}

void Container::Tick() {
    // A tick may create singletons; they are ticked from the next frame on.
    const std::vector<std::shared_ptr<ITickable>> tickables = tickables_;
    for (const auto& tickable : tickables) tickable->Tick();
}

}  // namespace engine
