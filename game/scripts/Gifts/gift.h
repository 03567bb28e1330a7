#pragma once
// The one gift record: taken or not, and when the next gift becomes available.
//
// Stored form (the settings record under GiftSetting, members in this order):
//   {"IsTaken":false,"AvailableTime":-8584343812854775808}
// AvailableTime is in the packed date form of gift_time.h. Reading is strict: both members,
// "IsTaken" a JSON boolean and "AvailableTime" a JSON integer, or nlohmann's exceptions are
// raised, so that the settings service reports such a record and counts it as none.

#include <cstdint>
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "game/scripts/Gifts/gift_time.h"

namespace MX::Scripts::Gifts {

struct Gift {
    bool IsTaken = false;
    std::int64_t AvailableTime = 0;

    Gift() = default;
    Gift(bool isTaken, std::int64_t availableTime) : IsTaken(isTaken), AvailableTime(availableTime) {}

    // The instant of AvailableTime (a local time, kept as its UTC instant); nullopt for a value
    // whose date lies outside the calendar.
    std::optional<UtcTicks> NextDateTime() const { return UnpackInstant(AvailableTime); }
    void SetNextDateTime(UtcTicks instant) { AvailableTime = PackLocal(instant); }
};

void to_json(nlohmann::ordered_json& json, const Gift& gift);
void from_json(const nlohmann::ordered_json& json, Gift& gift);

}  // namespace MX::Scripts::Gifts
