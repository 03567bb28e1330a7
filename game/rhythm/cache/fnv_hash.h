#pragma once
// FNV-1a, 64 bits: the cache's checksum and sample fingerprint. Any change of a single byte changes it.

#include <cstddef>
#include <cstdint>
#include <span>

namespace MX::Rhythm {

inline constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ull;

// Continues `hash` over the bytes; start from kFnvOffset.
inline std::uint64_t FnvHash(std::span<const std::uint8_t> bytes, std::uint64_t hash = kFnvOffset) {
    for (const std::uint8_t byte : bytes) {
        hash ^= byte;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

}  // namespace MX::Rhythm
