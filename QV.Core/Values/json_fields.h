#pragma once
// Reading designer JSON into records whose absent members keep their defaults.

#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace QV::Core {

// Sets `field` from json[key] when the member is there; leaves it unchanged otherwise.
template <typename Json, typename T>
void ReadField(const Json& json, std::string_view key, T& field) {
    if (!json.is_object()) return;
    auto it = json.find(key);
    if (it != json.end() && !it->is_null()) it->get_to(field);
}

// Sets an enumeration from its stored number when the member is there.
template <typename Json, typename Enum>
    requires std::is_enum_v<Enum>
void ReadEnum(const Json& json, std::string_view key, Enum& value) {
    auto stored = static_cast<std::underlying_type_t<Enum>>(value);
    ReadField(json, key, stored);
    value = static_cast<Enum>(stored);
}

// The first entry whose Name is `name`, or nullptr.
template <typename Entry>
const Entry* FindNamed(const std::vector<Entry>& entries, std::string_view name) {
    for (const Entry& entry : entries) {
        if (entry.Name == name) return &entry;
    }
    return nullptr;
}

}  // namespace QV::Core
