#include "game/scripts/Gifts/gift.h"

#include <cstdint>

#include <nlohmann/json.hpp>

namespace MX::Scripts::Gifts {

void to_json(nlohmann::ordered_json& json, const Gift& gift) {
    json = nlohmann::ordered_json::object();
    json["IsTaken"] = gift.IsTaken;
    json["AvailableTime"] = gift.AvailableTime;
}

void from_json(const nlohmann::ordered_json& json, Gift& gift) {
    using Json = nlohmann::ordered_json;
    if (!json.is_object()) throw Json::type_error::create(302, "a gift record is not an object", &json);
    // Both members, of their own kinds: nlohmann would read true as 1 and 1.5 as 1, and a
    // record without its time would count as a gift due since year 1.
    const auto taken = json.find("IsTaken");
    if (taken == json.end() || !taken->is_boolean()) {
        throw Json::type_error::create(302, "IsTaken is not a boolean", &json);
    }
    const auto time = json.find("AvailableTime");
    if (time == json.end() || !time->is_number_integer() ||
        (time->is_number_unsigned() && time->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))) {
        throw Json::type_error::create(302, "AvailableTime is not a signed 64-bit integer", &json);
    }
    gift.IsTaken = taken->get<bool>();
    gift.AvailableTime = time->get<std::int64_t>();
}

}  // namespace MX::Scripts::Gifts
