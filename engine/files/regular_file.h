#pragma once
// Opening files that come from outside the program (preferences, caches, songs, service files).
// Such a file is read only when it is a regular file within a size limit: opening never blocks on
// a FIFO or a device, and a link to /dev/zero or a huge file is refused before anything is read.

#include <cstdint>
#include <filesystem>
#include <system_error>

namespace engine {

// Why a file was refused, besides the system's own errors (missing, unreadable, a link loop ...).
enum class FileRefusal {
    NotRegularFile = 1,  // a folder, FIFO, socket or device
    TooLarge,            // larger than the reader's limit
};

const std::error_category& FileRefusalCategory();
std::error_code make_error_code(FileRefusal refusal);

// An open file descriptor, closed with its owner.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.Release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Hands the descriptor over; the caller closes it.
    int Release();

private:
    int fd_ = -1;
};

// Opens `file` for reading without blocking, follows symbolic links, and keeps it open only when it
// is a regular file of at most maxBytes; `size` gets its size then. Otherwise an empty descriptor
// and the reason in error (std::errc::no_such_file_or_directory for a missing file).
FileDescriptor OpenRegularFile(const std::filesystem::path& file, std::uintmax_t maxBytes, std::error_code& error,
                               std::uintmax_t* size = nullptr);

}  // namespace engine

template <>
struct std::is_error_code_enum<engine::FileRefusal> : std::true_type {};
