#pragma once
// What identifies a song's file for the analysis cache before the song is decoded: its size, its
// modification time and a hash of every byte. A file changed in any way, or written again, is another.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace MX::Rhythm {

struct FileIdentity {
    std::uint64_t bytes = 0;
    std::int64_t modified = 0;  // nanoseconds on the file system's clock
    std::uint64_t hash = 0;     // of every byte

    bool operator==(const FileIdentity&) const = default;
    // Whether it names a file at all (a song made in code has none).
    bool Known() const { return *this != FileIdentity{}; }
};

// Reads the file once, a block at a time, hashing as it goes. Nothing, with the reason in error, when
// it is no regular file of at most maxBytes or cannot be read.
std::optional<FileIdentity> IdentifyFile(const std::filesystem::path& file, std::uintmax_t maxBytes,
                                         std::string& error);

}  // namespace MX::Rhythm
