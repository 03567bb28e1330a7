/*
 * Turns a failed check into one error line in the log and then ends the process; the logging must
 * come first, since abort does not return.
 */
#include "engine/core/check.h"

#include <cstdlib>
#include <string>

#include "engine/core/log.h"

namespace engine {

void FailCheck(std::string_view condition, std::string_view message, std::source_location where) {
    Log::Error(std::string("Check failed: ") + std::string(message) + " (" + std::string(condition) + ") at " +
               where.file_name() + ":" + std::to_string(where.line()));
    std::abort();
}

}  // namespace engine
