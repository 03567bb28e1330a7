#pragma once
// Base of every type that can be created by its full name (engine objects and the framework's
// plain classes such as binding set-ups and models). Interfaces never derive from it, so a
// Reflected pointer cross-casts to any interface the concrete type implements.

namespace engine {

class Reflected {
public:
    virtual ~Reflected() = default;
};

}  // namespace engine
