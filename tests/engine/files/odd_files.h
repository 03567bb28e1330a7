#pragma once
// Files that a careful user or a hostile file system may put where the game expects a regular file.
// Each one is made at a given path; readers must refuse all of them at once, with a reason.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine::test {

struct OddFile {
    const char* name;
    const char* reason;  // part of the message a reader gives
    // Makes the file at path; hugeBytes is one more than the reader accepts. False when it cannot be
    // made here (an unreadable file for root, who reads everything).
    bool (*make)(const std::filesystem::path& path, std::uintmax_t hugeBytes);
};

inline const std::vector<OddFile>& OddFiles() {
    static const std::vector<OddFile> files = {
        {"FIFO", "not a regular file",
         [](const std::filesystem::path& path, std::uintmax_t) { return ::mkfifo(path.c_str(), 0600) == 0; }},
        {"link to /dev/zero", "not a regular file",
         [](const std::filesystem::path& path, std::uintmax_t) { return ::symlink("/dev/zero", path.c_str()) == 0; }},
        {"directory", "not a regular file",
         [](const std::filesystem::path& path, std::uintmax_t) { return std::filesystem::create_directory(path); }},
        {"huge (sparse)", "too large",
         [](const std::filesystem::path& path, std::uintmax_t hugeBytes) {
             const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
             const bool made = fd >= 0 && ::ftruncate(fd, static_cast<off_t>(hugeBytes)) == 0;
             if (fd >= 0) ::close(fd);
             return made;
         }},
        {"symlink loop", "Too many levels of symbolic links",
         [](const std::filesystem::path& path, std::uintmax_t) { return ::symlink(path.c_str(), path.c_str()) == 0; }},
        {"unreadable", "Permission denied",
         [](const std::filesystem::path& path, std::uintmax_t) {
             std::ofstream(path) << "{}";
             return ::chmod(path.c_str(), 0) == 0 && ::access(path.c_str(), R_OK) != 0;
         }},
    };
    return files;
}

// The kind of thing at path, without following a link, to show it is still there as it was.
inline std::filesystem::file_type KindAt(const std::filesystem::path& path) {
    return std::filesystem::symlink_status(path).type();
}

}  // namespace engine::test
