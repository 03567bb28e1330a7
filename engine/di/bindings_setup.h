#pragma once
// A set of bindings registered against a container in one go.

namespace engine {

class Container;

class IBindingsSetup {
public:
    virtual ~IBindingsSetup() = default;
    virtual void SetupBindings(Container& container) = 0;
};

// The extensions a composition root registers, by name.
inline constexpr const char* kCommandDispatchExtension = "CommandDispatch";
inline constexpr const char* kEngineObjectBindingExtension = "EngineObjectBinding";

}  // namespace engine
