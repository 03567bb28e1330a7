#include "game/scripts/UI/Gift/gift_timer_text.h"

#include <cstdio>

namespace MX::Scripts::UI {

std::string GiftTimerText(Gifts::UtcTicks remaining) {
    if (remaining <= 0) return {};
    // Rounded up, so the last second reads 00:00:01 and not a premature 00:00:00.
    const long long seconds = (remaining + Gifts::kTicksPerSecond - 1) / Gifts::kTicksPerSecond;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

}  // namespace MX::Scripts::UI
