/*
 * Works out the per-user configuration and data folders from the environment, falling back to the
 * home folder. Both public functions share one rule and differ in the variable and the fallback
 * path; the result is computed afresh on each call.
 */
#include "engine/prefs/preferences_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {
namespace {

constexpr const char* kApplicationFolder = "zarvo";

std::filesystem::path HomeFolder() {
    // An empty HOME counts as unset and moves on to the password database.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
    return {};
}

// Relative values are to be ignored, as the XDG base directory rules say.
std::filesystem::path XdgFolder(const char* variable, const std::filesystem::path& fallbackBelowHome) {
    if (const char* value = std::getenv(variable); value && *value == '/') return std::filesystem::path(value) / kApplicationFolder;
    return HomeFolder() / fallbackBelowHome / kApplicationFolder;
}

}  // namespace

std::filesystem::path DefaultPreferencesFolder() { return XdgFolder("XDG_CONFIG_HOME", ".config"); }

std::filesystem::path DefaultDataFolder() { return XdgFolder("XDG_DATA_HOME", std::filesystem::path(".local") / "share"); }

}  // namespace engine
