#include "engine/files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

namespace engine {
namespace {

class RefusalCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "file refusal"; }
    std::string message(int value) const override {
        switch (static_cast<FileRefusal>(value)) {
            case FileRefusal::NotRegularFile: return "not a regular file";
            case FileRefusal::TooLarge: return "too large";
        }
        return "refused";
    }
};

}  // namespace

const std::error_category& FileRefusalCategory() {
    static const RefusalCategory category;
    return category;
}

std::error_code make_error_code(FileRefusal refusal) { return {static_cast<int>(refusal), FileRefusalCategory()}; }

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        FileDescriptor old(std::exchange(fd_, other.Release()));
    }
    return *this;
}

int FileDescriptor::Release() { return std::exchange(fd_, -1); }

FileDescriptor OpenRegularFile(const std::filesystem::path& file, std::uintmax_t maxBytes, std::error_code& error,
                               std::uintmax_t* size) {
    error.clear();
    int fd;
    do {
        // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer forever.
        fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        error = {errno, std::generic_category()};
        return {};
    }
    FileDescriptor opened(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        error = {errno, std::generic_category()};
        return {};
    }
    if (!S_ISREG(status.st_mode)) {
        error = FileRefusal::NotRegularFile;
        return {};
    }
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        error = FileRefusal::TooLarge;
        return {};
    }
    // Reads from a regular file never wait; clearing the flag keeps later readers from seeing EAGAIN.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (size != nullptr) *size = static_cast<std::uintmax_t>(status.st_size);
    return opened;
}

}  // namespace engine
