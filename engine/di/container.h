#pragma once
// The injection container: interfaces bound to singletons created at first resolution, to
// instances, or to resources; member injection with post-injection steps; per-frame ticks.
//
//   container.Bind<IUICommand, IUIData>().To<UIController>().AsSingle();
//   container.Bind<IQVInitializationSetup>().FromInstance(script);   // injected at once
//   container.Bind<GameSettingsData>().FromResource("GameSettingsData");  // may be nullptr
//
// Binding a type twice, or resolving an unbound one, raises ContainerError.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/type_name.h"
#include "engine/di/bindings_setup.h"
#include "engine/di/injectable.h"
#include "engine/resources/resources.h"

namespace engine {

class ContainerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Container {
public:
    Container() = default;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    template <typename... Is>
    class BindingBuilder;

    template <typename... Is>
    BindingBuilder<Is...> Bind() {
        static_assert(sizeof...(Is) > 0, "bind at least one type");
        (CheckUnbound(typeid(Is), TypeNameOf<Is>()), ...);
        return BindingBuilder<Is...>(*this);
    }

    template <typename I>
    bool HasBinding() const { return bindings_.count(std::type_index(typeid(I))) > 0; }

    template <typename I>
    std::shared_ptr<I> Resolve() {
        return std::static_pointer_cast<I>(ResolveErased(typeid(I), TypeNameOf<I>()));
    }
    template <typename I>
    std::shared_ptr<I> TryResolve() {
        return HasBinding<I>() ? Resolve<I>() : nullptr;
    }

    // Sets the target's declared members, then runs its post-injection steps once each.
    void Inject(Injectable& target);
    // Lets a set-up register its bindings here.
    void Install(IBindingsSetup& setup) { setup.SetupBindings(*this); }

    // Records a container extension by name, in registration order.
    void AddExtension(std::string name) { extensions_.push_back(std::move(name)); }
    const std::vector<std::string>& Extensions() const { return extensions_; }

    // Ticks every created singleton that is an ITickable, in creation order.
    void Tick();

    // Runs `step` once the outermost resolution under way has returned, at once when none is.
    // Steps run in the order given; an error of one reaches the caller of that resolution.
    void AfterResolution(std::function<void()> step);

private:
    friend class Injector;
    using Provider = std::function<std::shared_ptr<void>()>;

    // The bound object as a pointer to the bound type; raises ContainerError when unbound.
    std::shared_ptr<void> ResolveErased(const std::type_info& type, const std::string& name);

    void CheckUnbound(const std::type_info& type, const std::string& name) const;
    void RunDeferredSteps();
    void AddBinding(const std::type_info& type, Provider provider) { bindings_[std::type_index(type)] = std::move(provider); }

    template <typename C>
    std::shared_ptr<C> Singleton() {
        const std::type_index key(typeid(C));
        if (auto it = singletons_.find(key); it != singletons_.end()) {
            if (!it->second) throw ContainerError("Circular dependency while creating '" + TypeNameOf<C>() + "'");
            return std::static_pointer_cast<C>(it->second);
        }
        singletons_[key] = nullptr;  // marks the creation as running
        std::shared_ptr<C> instance;
        try {
            instance = Construct<C>();
        } catch (...) {
            singletons_.erase(key);
            throw;
        }
        singletons_[key] = instance;
        if constexpr (std::is_base_of_v<ITickable, C>) tickables_.push_back(instance);
        if constexpr (std::is_base_of_v<Injectable, C>) Inject(*instance);
        return instance;
    }

    template <typename C>
    std::shared_ptr<C> Construct() {
        if constexpr (requires { typename C::InjectConstructor; }) {
            return ConstructWith<C>(typename C::InjectConstructor{});
        } else {
            return std::make_shared<C>();
        }
    }
    template <typename C, typename... Args>
    std::shared_ptr<C> ConstructWith(ConstructorArgs<Args...>) {
        // A braced list evaluates left to right.
        std::tuple<std::shared_ptr<Args>...> args{Resolve<Args>()...};
        return std::apply([](auto&&... a) { return std::make_shared<C>(a...); }, args);
    }

    std::unordered_map<std::type_index, Provider> bindings_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> singletons_;
    std::vector<std::shared_ptr<ITickable>> tickables_;
    std::vector<std::string> extensions_;
    int resolving_ = 0;  // depth of the resolutions under way
    bool runningDeferred_ = false;
    std::vector<std::function<void()>> deferred_;
};

template <typename... Is>
class Container::BindingBuilder {
public:
    explicit BindingBuilder(Container& container) : container_(container) {}

    template <typename C>
    class ConcreteBinding {
    public:
        explicit ConcreteBinding(Container& container) : container_(container) {}
        // One instance of C, made at the first resolution of any of the bound types.
        void AsSingle() {
            (container_.AddBinding(typeid(Is), [&container = container_] {
                return std::static_pointer_cast<void>(std::shared_ptr<Is>(container.template Singleton<C>()));
            }), ...);
        }

    private:
        Container& container_;
    };

    template <typename C>
    ConcreteBinding<C> To() {
        static_assert((std::is_base_of_v<Is, C> && ...), "the concrete type implements every bound type");
        return ConcreteBinding<C>(container_);
    }

    // Binds an existing object; its members are injected at once.
    template <typename C>
    void FromInstance(std::shared_ptr<C> instance) {
        static_assert((std::is_base_of_v<Is, C> && ...), "the instance implements every bound type");
        (container_.AddBinding(typeid(Is), [instance] { return std::static_pointer_cast<void>(std::shared_ptr<Is>(instance)); }), ...);
        if constexpr (std::is_polymorphic_v<C>) {
            // Bound through an interface, the object may still declare members of its own.
            if (auto* injectable = dynamic_cast<Injectable*>(instance.get())) container_.Inject(*injectable);
        }
    }

    // Binds the resource of that name (loaded at the first resolution; nullptr when missing).
    void FromResource(const std::string& name) {
        static_assert(sizeof...(Is) == 1, "a resource binds one type");
        using T = std::tuple_element_t<0, std::tuple<Is...>>;
        container_.AddBinding(typeid(T), [name] { return std::static_pointer_cast<void>(Resources::Load<T>(name)); });
    }

private:
    Container& container_;
};

}  // namespace engine
