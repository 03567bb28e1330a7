// libFuzzer target for the records the game keeps as JSON text in its settings (the gift, the saved
// songs), read as the settings model reads them. Any text gives a record or a JSON error, never a crash;
// a record read writes out as JSON that reads back to the same JSON.

#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "game/scripts/Gifts/gift.h"
#include "game/scripts/MusicMode/track_container.h"

namespace {

template <typename Record>
void ReadBack(const nlohmann::ordered_json& json) {
    Record record;
    try {
        json.get_to(record);
    } catch (const nlohmann::json::exception&) {
        return;
    }
    const nlohmann::ordered_json written = record;
    if (nlohmann::ordered_json(written.get<Record>()) != written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) return 0;
    ReadBack<MX::Scripts::Gifts::Gift>(json);
    ReadBack<MX::Scripts::MusicMode::TracksContainer>(json);
    return 0;
}
