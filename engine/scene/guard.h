#pragma once
// The exception barrier around every call from the engine into game code: an error is logged
// (with the object as context) and the caller goes on.

#include <exception>
#include <utility>

#include "engine/core/log.h"

namespace engine {

class SceneObject;

// Logs an exception that escaped game code; unknown exception types get a generic line.
void LogEscapedException(std::exception_ptr error, const SceneObject* context);

template <typename F>
bool CallGuarded(const SceneObject* context, F&& fn) {
    try {
        std::forward<F>(fn)();
        return true;
    } catch (...) {
        LogEscapedException(std::current_exception(), context);
        return false;
    }
}

}  // namespace engine
