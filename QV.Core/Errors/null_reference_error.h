#pragma once
// Raised where a missing object is used (an unknown scene, an unconfigured pool), so the
// failure is a clear exception rather than undefined behaviour.

#include <stdexcept>

namespace QV::Core {

class NullReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace QV::Core
