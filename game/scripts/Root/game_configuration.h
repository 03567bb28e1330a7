#pragma once
// The game's own configuration, the resource "GameConfiguration": values that belong to the
// build of the game rather than to its designers, kept out of the code.
//
//   {"AdsPublisherKey": "<32 lowercase hexadecimal digits>"}

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace MX::Scripts::Root {

struct GameConfiguration {
    static constexpr const char* kResourceName = "GameConfiguration";

    // The ad network's publisher key. A secret: it is never logged.
    std::string AdsPublisherKey;
};

// Whether the text has the form of a publisher key: 32 lowercase hexadecimal digits.
bool IsPublisherKey(std::string_view text);

void from_json(const nlohmann::ordered_json& json, GameConfiguration& configuration);

}  // namespace MX::Scripts::Root
