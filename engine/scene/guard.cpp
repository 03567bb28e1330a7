/*
 * Rethrows the captured exception to recover its type; one not derived from std::exception is
 * logged as a generic runtime_error.
 */
#include "engine/scene/guard.h"

#include <stdexcept>

namespace engine {

void LogEscapedException(std::exception_ptr error, const SceneObject* context) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Exception(e, context);
    } catch (...) {
        Log::Exception(std::runtime_error("unknown exception"), context);
    }
}

}  // namespace engine
