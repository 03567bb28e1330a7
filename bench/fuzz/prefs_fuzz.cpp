// libFuzzer target for the preferences decoder, as the file backend runs it: the bytes salvaged as JSON
// and decoded. Any bytes give a table (and the entries dropped) or a format error, never a crash; a table
// decoded writes out as a document that decodes to the very same entries, none dropped.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/files/json_salvage.h"
#include "engine/prefs/preference_document.h"
#include "engine/prefs/preference_value_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine;
    const SalvagedJson document = ParseSalvaging(std::string_view(reinterpret_cast<const char*>(data), size));
    if (document.value.is_discarded()) return 0;
    DecodedPreferences decoded;
    try {
        decoded = DecodePreferences(document.value);
    } catch (const nlohmann::json::exception&) {
        return 0;
    } catch (const PreferenceFormatError&) {
        return 0;
    }
    const DecodedPreferences again = DecodePreferences(nlohmann::ordered_json::parse(EncodePreferences(decoded.table).dump()));
    if (!again.dropped.empty() || again.table.Size() != decoded.table.Size()) __builtin_trap();
    for (std::size_t i = 0; i < decoded.table.Size(); ++i) {
        const auto& [key, value] = decoded.table.Entries()[i];
        const auto& [keyAgain, valueAgain] = again.table.Entries()[i];
        if (key != keyAgain || !SameValue(value, valueAgain)) __builtin_trap();
    }
    return 0;
}
