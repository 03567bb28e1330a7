#pragma once
// What a class tells the injection container about itself, in one visible place:
//
//   void Inject(engine::Injector& in) override {
//       QVView::Inject(in);              // the base class first
//       in.Member(settingsCommand_);     // an injected member (must be bound)
//       in.PostInject([this] { Init(); });  // runs once, after every member is set
//   }
//
// Post-injection steps run in the order they were declared, so base steps run first.

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/type_name.h"

namespace engine {

class Container;

class Injector {
public:
    explicit Injector(Container& container) : container_(container) {}

    // Sets the member from its binding; an unbound type raises ContainerError.
    template <typename I>
    void Member(std::shared_ptr<I>& field) {
        field = std::static_pointer_cast<I>(Resolve(typeid(I), TypeNameOf<I>(), true));
    }
    // Sets the member from its binding, or leaves it empty when unbound.
    template <typename I>
    void Optional(std::shared_ptr<I>& field) {
        field = std::static_pointer_cast<I>(Resolve(typeid(I), TypeNameOf<I>(), false));
    }
    void PostInject(std::function<void()> step) { steps_.push_back(std::move(step)); }
    // Runs after the post-injection steps, once the outermost resolution under way (the one
    // that led to this injection) has returned; at once when there is none. For work whose
    // own injections need objects that are still being built around this one.
    void AfterResolution(std::function<void()> step) { afterSteps_.push_back(std::move(step)); }

private:
    friend class Container;
    std::shared_ptr<void> Resolve(const std::type_info& type, const std::string& name, bool required);

    Container& container_;
    std::vector<std::function<void()>> steps_;
    std::vector<std::function<void()>> afterSteps_;
};

class Injectable {
public:
    virtual ~Injectable() = default;
    virtual void Inject(Injector& /*injector*/) {}
};

// Singletons implementing this are ticked once per frame by the container.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

// A constructor whose arguments the container resolves, left to right:
//   class Game { public: using InjectConstructor = engine::ConstructorArgs<IA, IB>; Game(std::shared_ptr<IA>, std::shared_ptr<IB>); };
template <typename... Is>
struct ConstructorArgs {};

}  // namespace engine
