/*
 * Takes exclusive flock locks on a file inside each data folder without waiting. The outcome
 * starts as Unavailable, so the constructor's early returns leave it so and only fill in the
 * reason. The descriptor is kept in the object because closing it gives up the lock.
 */
#include "engine/files/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "engine/core/log.h"

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        problem_ = error.message();
        return;
    }
    const std::filesystem::path file = folder / kFolderLockFileName;
    // O_NOFOLLOW and O_NONBLOCK: a link or a FIFO planted under the name is refused, never waited on.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
    if (fd < 0) {
        problem_ = std::error_code(errno, std::generic_category()).message();
        return;
    }
    file_ = FileDescriptor(fd);
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) {
        outcome_ = Outcome::Locked;
    } else if (errno == EWOULDBLOCK) {
        // flock counts per open of the file, so a second open in this same process would end up
        // here too.
        outcome_ = Outcome::HeldElsewhere;
    } else {
        problem_ = std::error_code(errno, std::generic_category()).message();
    }
}

std::vector<FolderLock> LockFolders(const std::vector<std::filesystem::path>& folders, std::filesystem::path& held) {
    held.clear();
    std::vector<FolderLock> locks;
    std::vector<std::filesystem::path> done;
    for (const std::filesystem::path& folder : folders) {
        // Compares spelling only: a/./b and a/b are one folder, but a symbolic link to it is not
        // recognised.
        const std::filesystem::path same = folder.lexically_normal();
        if (std::ranges::find(done, same) != done.end()) continue;
        done.push_back(same);
        FolderLock& lock = locks.emplace_back(folder);
        if (lock.Result() == FolderLock::Outcome::HeldElsewhere) {
            held = folder;
            // Dropping the local vector destroys the locks taken so far, which releases them.
            return {};
        }
        if (lock.Result() == FolderLock::Outcome::Unavailable) {
            Log::Warning("The folder \"" + folder.string() + "\" cannot be locked (" + lock.Problem() +
                         "): a second game on it would not be noticed");
        }
    }
    return locks;
}

}  // namespace engine
