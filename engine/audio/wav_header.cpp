/*
 * Walks the chunks in a RIFF file's first bytes up to the data chunk, picking up the bytes per
 * frame from the format chunk on the way. The end that the data chunk claims is then held against
 * the real file size, and a claim reaching past it is turned into frames. A data chunk that starts
 * beyond the given bytes yields nothing.
 */
#include "engine/audio/wav_header.h"

#include <cstring>

namespace engine {
namespace {

// Built by shifts, so the host's byte order does not matter; the caller makes sure that four bytes
// are there.
std::uint32_t U32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

bool Is(std::span<const std::uint8_t> bytes, std::size_t at, const char (&id)[5]) {
    return std::memcmp(bytes.data() + at, id, 4) == 0;
}

}  // namespace

std::optional<std::int64_t> CutWavClaimedFrames(std::span<const std::uint8_t> head, std::uint64_t fileSize) {
    if (head.size() < 12 || !Is(head, 0, "RIFF") || !Is(head, 8, "WAVE")) return std::nullopt;
    std::uint32_t blockAlign = 0;
    for (std::size_t at = 12; at + 8 <= head.size();) {
        const std::uint32_t size = U32(head, at + 4);
        if (Is(head, at, "fmt ") && size >= 14 && at + 8 + 14 <= head.size()) {
            blockAlign = static_cast<std::uint32_t>(head[at + 8 + 12]) | static_cast<std::uint32_t>(head[at + 8 + 13])
                                                                             << 8;
        } else if (Is(head, at, "data")) {
            const std::uint64_t start = at + 8;
            if (blockAlign == 0 || size == 0 || size == 0xFFFFFFFFu || start + size <= fileSize) return std::nullopt;
            // With 4 bytes a frame, 4000 bytes claimed from offset 44 of a 2044-byte file give
            // 1000, though only 500 are there.
            return static_cast<std::int64_t>(size / blockAlign);
        }
        at += 8 + static_cast<std::size_t>(size) + (size & 1u);  // chunks are padded to even sizes
    }
    return std::nullopt;
}

}  // namespace engine
