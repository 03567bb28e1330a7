/*
 * Takes the first of three folders that applies, checking only the middle one on disk, by its
 * Resources subfolder.
 */
#include "app/asset_folder.h"

#include <cstdlib>
#include <system_error>

#ifndef ZARVO_SOURCE_ASSETS
#define ZARVO_SOURCE_ASSETS "game/assets"
#endif

namespace zarvo {

std::filesystem::path FindAssetFolder(const char* executablePath) {
    if (const char* configured = std::getenv("ZARVO_ASSETS_DIR"); configured && *configured) return configured;
    std::error_code error;
    // The link gives the binary's real path even when executablePath is a bare name found through
    // PATH.
    const auto executable = std::filesystem::canonical("/proc/self/exe", error);
    const auto besideExecutable = (error ? std::filesystem::path(executablePath) : executable).parent_path() / "assets";
    if (std::filesystem::is_directory(besideExecutable / "Resources", error)) return besideExecutable;
    return ZARVO_SOURCE_ASSETS;
}

}  // namespace zarvo
