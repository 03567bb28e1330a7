/*
 * Reads the publisher key from JSON and, as a separate step left to the caller, checks its form.
 */
#include "game/scripts/Root/game_configuration.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "QV.Core/Values/json_fields.h"

namespace MX::Scripts::Root {

bool IsPublisherKey(std::string_view text) {
    // The length test also rejects an empty text, which all_of alone would accept.
    return text.size() == 32 &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

void from_json(const nlohmann::ordered_json& json, GameConfiguration& configuration) {
    QV::Core::ReadField(json, "AdsPublisherKey", configuration.AdsPublisherKey);
}

}  // namespace MX::Scripts::Root
