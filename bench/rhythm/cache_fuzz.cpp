// libFuzzer target for the analysis cache reader. Any bytes must give a whole, consistent record or
// nothing, and never a crash; a record read back writes out as the very same bytes. Built and run by
// fuzz_cache.sh, never by the normal build or by CI.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "game/rhythm/cache/song_data_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<MX::Rhythm::SongData> record = MX::Rhythm::DecodeSongData(std::span(data, size));
    if (record) {
        const std::string again = MX::Rhythm::EncodeSongData(*record);
        if (again.size() != size || std::memcmp(again.data(), data, size) != 0) __builtin_trap();
    }
    return 0;
}
