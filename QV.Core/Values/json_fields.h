#pragma once
// Reading designer JSON into records whose absent members keep their defaults.

#include <string_view>

#include <nlohmann/json.hpp>

namespace QV::Core {

// Sets `field` from json[key] when the member is there; leaves it unchanged otherwise.
template <typename Json, typename T>
void ReadField(const Json& json, std::string_view key, T& field) {
    if (!json.is_object()) return;
    auto it = json.find(key);
    if (it != json.end() && !it->is_null()) it->get_to(field);
}

}  // namespace QV::Core
