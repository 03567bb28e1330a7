#include "engine/di/container.h"

namespace engine {

void Container::CheckUnbound(const std::type_info& type, const std::string& name) const {
    if (bindings_.count(std::type_index(type)) > 0) throw ContainerError("'" + name + "' is already bound");
}

void Container::Inject(Injectable& target) {
    Injector injector(*this);
    target.Inject(injector);
    for (auto& step : injector.steps_) step();
}

void Container::Tick() {
    // A tick may create singletons; they are ticked from the next frame on.
    const std::vector<std::shared_ptr<ITickable>> tickables = tickables_;
    for (const auto& tickable : tickables) tickable->Tick();
}

}  // namespace engine
