#include <gtest/gtest.h>

#include "game/scripts/UI/Gift/gift_timer_text.h"

namespace MX::Scripts::UI {
namespace {

using Gifts::kTicksPerSecond;

TEST(GiftTimerText, ReadsTotalHoursMinutesAndSecondsUntilTheGift) {
    const struct {
        Gifts::UtcTicks remaining;
        const char* text;
    } cases[] = {
        {(3600 + 5 * 60 + 3) * kTicksPerSecond, "01:05:03"},
        {0, ""},                               // due: the ready animation takes over
        {-90 * kTicksPerSecond, ""},           // overdue
        {25 * 3600 * kTicksPerSecond, "25:00:00"},  // a day or more is not a time of day
        {kTicksPerSecond / 2, "00:00:01"},     // the last part of a second still counts down
        {(23 * 3600 + 59 * 60 + 59) * kTicksPerSecond, "23:59:59"},
        {30LL * 24 * 3600 * kTicksPerSecond, "720:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(GiftTimerText(c.remaining), c.text) << c.remaining;
}

}  // namespace
}  // namespace MX::Scripts::UI
