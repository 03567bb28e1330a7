/*
 * Checks the conversion between UTC ticks and the packed 64-bit time that a gift record stores.
 * The packed form can depend on the local offset, so tests that pack or unpack first put the
 * process in a fixed zone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "game/scripts/Gifts/gift_time.h"

namespace MX::Scripts::Gifts {
namespace {

constexpr UtcTicks kHour = 3'600 * kTicksPerSecond;

// Puts the process in a time zone (a POSIX rule, so no zone files are needed) for one test.
class TimeZone {
public:
    explicit TimeZone(const char* rule) {
        // Copied into a string before Set, because setenv may invalidate the text getenv points
        // to.
        if (const char* tz = std::getenv("TZ")) previous_ = tz;
        Set(rule);
    }
    // A variable that was not set before is removed again, not left empty; tzset makes the C
    // library reread it.
    ~TimeZone() { previous_ ? Set(previous_->c_str()) : (unsetenv("TZ"), tzset()); }
    static void Set(const char* rule) {
        setenv("TZ", rule, 1);
        tzset();
    }

private:
    std::optional<std::string> previous_;
};

// POSIX offsets count westwards, so -9 means nine hours ahead of UTC and the 5 below means five
// hours behind.
constexpr const char* kTokyo = "JST-9";
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";

TEST(GiftTime, TheStoredFormOfALocalTimeIsItsUtcInstantWithBit63Set) {
    TimeZone zone(kTokyo);
    const UtcTicks dueAt = UtcTicksOf(2026, 1, 1);
    EXPECT_EQ(dueAt, 639'028'224'000'000'000);
    // Bit 63 is the sign bit, so the stored number is -2^63 + 639'028'224'000'000'000.
    EXPECT_EQ(PackLocal(dueAt), -8'584'343'812'854'775'807 - 1);
}

TEST(GiftTime, AStoredLocalTimeKeepsItsInstantInAnotherTimeZone) {
    const UtcTicks dueAt = UtcTicksOf(2026, 3, 8, 6, 30);  // the morning New York moves its clocks
    std::int64_t stored = 0;
    {
        // The inner scope ends Tokyo time before the value is read back under New York rules.
        TimeZone zone(kTokyo);
        stored = PackLocal(dueAt);
    }
    TimeZone zone(kNewYork);
    EXPECT_EQ(UnpackInstant(stored), dueAt);
    EXPECT_EQ(LocalOffsetAt(UtcTicksOf(2026, 1, 1)), -5 * kHour);
    EXPECT_EQ(LocalOffsetAt(UtcTicksOf(2026, 7, 1)), -4 * kHour);
}

TEST(GiftTime, PackedValuesOfEveryKind) {
    TimeZone zone(kTokyo);
    const UtcTicks noon = UtcTicksOf(2026, 1, 1, 12);
    const std::int64_t utcKind = std::int64_t{1} << 62;
    struct Case {
        const char* what;
        std::int64_t packed;
        std::optional<UtcTicks> instant;
    };
    // The top two bits choose the reading: neither set is wall-clock time, bit 62 alone is UTC,
    // and bit 63 is local whether or not bit 62 is set. Noon without a zone is therefore 03:00 UTC
    // in Tokyo.
    const Case cases[] = {
        {"a zoneless time is wall-clock time", noon, noon - 9 * kHour},
        {"zoneless 0 is the first moment of year 1, local", 0, -9 * kHour},
        {"a UTC time", noon | utcKind, noon},
        {"a local time before year 1 in UTC wraps its ticks", PackLocal(-9 * kHour), -9 * kHour},
        {"a local time of kind 3", PackLocal(noon) | utcKind, noon},
        {"a UTC time past 9999", (kMaxTicks + 1) | utcKind, std::nullopt},
        {"a zoneless time past 9999", kMaxTicks + 1, std::nullopt},
        {"a local time past 9999", PackLocal(kMaxTicks), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(UnpackInstant(c.packed), c.instant) << c.what;
}

TEST(GiftTime, TheSystemClockIsInTheCalendar) {
    const UtcTicks now = SystemUtcNow();
    EXPECT_GT(now, UtcTicksOf(2024, 1, 1));
    EXPECT_LT(now, UtcTicksOf(2200, 1, 1));
}

}  // namespace
}  // namespace MX::Scripts::Gifts
