#pragma once
// One running game per data folder: an advisory lock on a file inside the folder, held for as long
// as the lock object lives (the system drops it when the process ends, however it ends).

#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/regular_file.h"

namespace engine {

inline constexpr const char* kFolderLockFileName = ".lock";

class FolderLock {
public:
    enum class Outcome {
        Locked,         // this process holds the folder
        HeldElsewhere,  // another process holds it
        Unavailable,    // the lock file could not be made (the reason is in Problem)
    };

    // Creates the folder (with its parents) and the lock file when missing, and tries the lock without
    // waiting.
    explicit FolderLock(const std::filesystem::path& folder);

    Outcome Result() const { return outcome_; }
    const std::string& Problem() const { return problem_; }

private:
    FileDescriptor file_;
    Outcome outcome_ = Outcome::Unavailable;
    std::string problem_;
};

// Locks every folder given (one named twice once). When another process holds one, `held` names it
// and nothing stays locked; a folder that cannot be locked at all is logged as a warning and passed
// over, so the game still runs.
std::vector<FolderLock> LockFolders(const std::vector<std::filesystem::path>& folders, std::filesystem::path& held);

}  // namespace engine
