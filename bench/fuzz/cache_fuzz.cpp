// libFuzzer target for the analysis cache reader. Any bytes must give a whole, consistent record or
// nothing, and never a crash; a record read back writes out as the very same bytes. The input is read
// twice: as it is, and sealed with its own checksum, so that the checks behind the checksum are reached.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "game/rhythm/cache/fnv_hash.h"
#include "game/rhythm/cache/song_data_format.h"

namespace {

void ReadBack(std::span<const std::uint8_t> bytes) {
    const std::optional<MX::Rhythm::SongData> record = MX::Rhythm::DecodeSongData(bytes);
    if (!record) return;
    const std::string again = MX::Rhythm::EncodeSongData(*record);
    if (again.size() != bytes.size() || std::memcmp(again.data(), bytes.data(), bytes.size()) != 0) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    ReadBack(bytes);
    std::vector<std::uint8_t> sealed(bytes.begin(), bytes.end());
    const std::uint64_t checksum = MX::Rhythm::FnvHash(bytes);
    for (int i = 0; i < 8; ++i) sealed.push_back(static_cast<std::uint8_t>(checksum >> (8 * i)));
    ReadBack(sealed);
    return 0;
}
