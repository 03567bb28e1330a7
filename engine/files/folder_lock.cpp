#include "engine/files/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <system_error>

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
        outcome_ = Outcome::HeldElsewhere;
    } else {
        problem_ = std::error_code(errno, std::generic_category()).message();
    }
}

}  // namespace engine
