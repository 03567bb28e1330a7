#pragma once

#include <filesystem>
#include <string>

namespace zarvo {

// Why the folder named with --data-dir cannot hold the game's settings and data, or an empty
// text when it can: it must be a folder, or be made as one, in which the game can make files.
// Checked before anything is read or written, so that a game that could save nothing is refused
// instead of played. Leaves the folder (made when missing) and its lock file behind.
std::string DataFolderProblem(const std::filesystem::path& folder);

}  // namespace zarvo
