#pragma once
// What the gift timer reads for the wait left until the next gift: "HH:mm:ss" with total hours,
// so a wait of a day or more reads "25:00:00" rather than a time of day; empty once the gift is
// due (no wait left, or less than a second).

#include <string>

#include "game/scripts/Gifts/gift_time.h"

namespace MX::Scripts::UI {

std::string GiftTimerText(Gifts::UtcTicks remaining);

}  // namespace MX::Scripts::UI
