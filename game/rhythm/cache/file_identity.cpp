#include "game/rhythm/cache/file_identity.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <system_error>
#include <vector>

#include "engine/files/regular_file.h"
#include "game/rhythm/cache/fnv_hash.h"

namespace MX::Rhythm {
namespace {

constexpr std::size_t kBlockBytes = std::size_t{1} << 20;

// FNV-1a over 64-bit words rather than bytes (eight times fewer steps: a song is hashed before every
// start), the bytes of a last partial word and the length folded in after.
std::uint64_t HashBlock(const std::uint8_t* bytes, std::size_t size, std::uint64_t hash) {
    std::size_t at = 0;
    for (; at + 8 <= size; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + at, 8);
        hash = (hash ^ word) * 0x100000001b3ull;
    }
    return FnvHash(std::span(bytes + at, size - at), hash);
}

}  // namespace

std::optional<FileIdentity> IdentifyFile(const std::filesystem::path& file, std::uintmax_t maxBytes,
                                         std::string& error) {
    std::error_code refused;
    const engine::FileDescriptor fd = engine::OpenRegularFile(file, maxBytes, refused);
    if (!fd) {
        error = refused.message();
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(fd.Get(), &status) != 0) {
        error = std::error_code(errno, std::generic_category()).message();
        return std::nullopt;
    }
    FileIdentity identity;
    identity.modified = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    std::uint64_t hash = kFnvOffset;
    std::vector<std::uint8_t> block(kBlockBytes);
    // Whole blocks are hashed as they come; a short read's tail waits for the rest of its block so that
    // the hash does not depend on how the reads fall.
    std::size_t held = 0;
    for (;;) {
        const ssize_t got = ::read(fd.Get(), block.data() + held, block.size() - held);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = std::error_code(errno, std::generic_category()).message();
            return std::nullopt;
        }
        held += static_cast<std::size_t>(got);
        identity.bytes += static_cast<std::uint64_t>(got);
        if (got == 0 || held == block.size()) {
            hash = HashBlock(block.data(), held, hash);
            held = 0;
        }
        if (got == 0) break;
    }
    identity.hash = hash;
    return identity;
}

}  // namespace MX::Rhythm
