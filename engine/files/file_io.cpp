/*
 * Reads and writes whole files through POSIX calls, retrying reads and writes that a signal
 * interrupts. Both writers go through one helper that loops until the bytes are written, flushes
 * and closes; they differ in how the file gets its name: created directly under it, or renamed
 * onto it from a temporary file. The temporary names follow one pattern, which the clean-up uses
 * to recognise leftovers.
 */
#include "engine/files/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "engine/files/regular_file.h"

namespace engine {
namespace {

constexpr std::string_view kTemporarySuffix = ".tmp-";
constexpr std::string_view kTemporaryPattern = "XXXXXX";  // mkostemp's six characters

std::error_code LastError() { return {errno, std::generic_category()}; }

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Writes all of `bytes`, flushes them to the disk and closes `fd`, which is closed whatever
// happens; a close error counts, since it can be the first report of a failed write.
std::error_code WriteSyncClose(int fd, std::string_view bytes) {
    std::error_code error;
    std::size_t written = 0;
    while (!error && written < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.data() + written, bytes.size() - written);
        // A write may take fewer bytes than asked: if 4 of 10 go out, the next pass starts at
        // offset 4 with 6 left.
        if (count >= 0) written += static_cast<std::size_t>(count);
        else if (errno != EINTR) error = LastError();
    }
    if (!error && ::fsync(fd) != 0) error = LastError();
    if (::close(fd) != 0 && !error) error = LastError();
    return error;
}

// A rename changes the folder, not the file, so flushing the file alone does not make the new name
// durable.
std::error_code SyncFolder(const std::filesystem::path& folder) {
    const int fd = OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return LastError();
    std::error_code error;
    if (::fsync(fd) != 0) error = LastError();
    ::close(fd);
    return error;
}

// A bare file name has an empty parent path, which cannot be opened, so the current folder stands
// in.
std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

}  // namespace

std::error_code ReadWholeFile(const std::filesystem::path& file, std::string& bytes, std::uintmax_t maxBytes) {
    bytes.clear();
    std::error_code error;
    std::uintmax_t size = 0;
    const FileDescriptor fd = OpenRegularFile(file, maxBytes, error, &size);
    if (!fd) return error;
    // The size only guides the allocation; the loop below reads until end of file, whatever length
    // was reported.
    bytes.reserve(static_cast<std::size_t>(size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = ::read(fd.Get(), buffer, sizeof buffer);
        if (count > 0) {
            bytes.append(buffer, static_cast<std::size_t>(count));
            if (bytes.size() > maxBytes) return FileRefusal::TooLarge;
        } else if (count == 0) {
            return {};
        } else if (errno != EINTR) {
            return LastError();
        }
    }
}

std::error_code WriteNewFile(const std::filesystem::path& file, std::string_view bytes) {
    const int fd = OpenRetrying(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return LastError();
    const std::error_code error = WriteSyncClose(fd, bytes);
    // An existing file has already ended the call at the open, so this removes only what was
    // created here.
    if (error) ::unlink(file.c_str());
    return error;
}

std::error_code ReplaceFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    std::string temporary = file.string();
    temporary.append(kTemporarySuffix).append(kTemporaryPattern);
    // Overwrites the six pattern characters in place, so from here on the string holds the real
    // name for the rename or removal.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return LastError();
    std::error_code error = WriteSyncClose(fd, bytes);
    if (!error && std::rename(temporary.c_str(), file.c_str()) != 0) error = LastError();
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    return SyncFolder(FolderOf(file));
}

int RemoveLeftoverTemporaries(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + std::string(kTemporarySuffix);
    std::error_code error;
    std::filesystem::directory_iterator entries(FolderOf(file), error);
    int removed = 0;
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        // For save.json the prefix has 9 + 5 = 14 characters, so only names of exactly 20 match;
        // the last six are not examined.
        if (name.size() != prefix.size() + kTemporaryPattern.size() || !name.starts_with(prefix)) continue;
        std::error_code ignored;
        if (entries->is_regular_file(ignored) && std::filesystem::remove(entries->path(), ignored)) ++removed;
    }
    return removed;
}

}  // namespace engine
