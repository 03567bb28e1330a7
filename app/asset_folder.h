#pragma once

#include <filesystem>

namespace zarvo {

// The designer data folder: $ZARVO_ASSETS_DIR, else "assets" beside the executable (the build
// copies it there), else the source tree's game/assets.
std::filesystem::path FindAssetFolder(const char* executablePath);

}  // namespace zarvo
