#include "engine/di/container.h"

namespace engine {

void Container::CheckUnbound(const std::type_info& type, const std::string& name) const {
    if (bindings_.count(std::type_index(type)) > 0) throw ContainerError("'" + name + "' is already bound");
}

std::shared_ptr<void> Container::ResolveErased(const std::type_info& type, const std::string& name) {
    auto it = bindings_.find(std::type_index(type));
    if (it == bindings_.end()) throw ContainerError("Unable to resolve '" + name + "': it is not bound");
    return it->second();
}

std::shared_ptr<void> Injector::Resolve(const std::type_info& type, const std::string& name, bool required) {
    if (!required && container_.bindings_.count(std::type_index(type)) == 0) return nullptr;
    return container_.ResolveErased(type, name);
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
