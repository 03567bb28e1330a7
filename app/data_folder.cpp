#include "app/data_folder.h"

#include <system_error>

#include "engine/files/folder_lock.h"

namespace zarvo {

std::string DataFolderProblem(const std::filesystem::path& folder) {
    std::error_code error;
    const auto status = std::filesystem::status(folder, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) return "is not a folder";
    // The lock file is the first file the game makes there; the lock itself is taken again later.
    const engine::FolderLock probe(folder);
    if (probe.Result() == engine::FolderLock::Outcome::Unavailable) {
        return "cannot hold the game's files (" + probe.Problem() + ")";
    }
    return {};
}

}  // namespace zarvo
