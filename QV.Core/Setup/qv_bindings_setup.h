#pragma once
// A framework module's binding set-up (and the game's), run by the context root at start-up,
// and the game's start-up script, initialized after all bindings.

#include "engine/di/bindings_setup.h"

namespace QV::Core {

class IQVBindingsSetup : public engine::IBindingsSetup {};

class IQVInitializationSetup {
public:
    virtual ~IQVInitializationSetup() = default;
    virtual void Initialize(bool isDebug) = 0;
};

}  // namespace QV::Core
