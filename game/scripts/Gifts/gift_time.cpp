/*
 * Converts between the system clock, calendar dates, the device's zone offset and the packed form
 * in which a date is stored. All of it meets in signed 64-bit ticks, which may be negative for
 * instants before year 1. PackLocal writes one kind, while UnpackInstant reads all four and gives
 * back the instant PackLocal was given.
 */
#include "game/scripts/Gifts/gift_time.h"

#include <chrono>
#include <ctime>

namespace MX::Scripts::Gifts {
namespace {

constexpr std::uint64_t kKindMask = 0xC000'0000'0000'0000ull;
constexpr std::uint64_t kLocalKind = 0x8000'0000'0000'0000ull;
constexpr std::uint64_t kUtcKind = 0x4000'0000'0000'0000ull;
constexpr std::int64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFll;
constexpr std::int64_t kTicksCeiling = 0x4000'0000'0000'0000ll;
// 1970-01-01 00:00:00 UTC.
constexpr UtcTicks kUnixEpochTicks = 621'355'968'000'000'000;

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
constexpr std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    // January and February count to the previous year, which puts the leap day at the year's end.
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 1970-01-01 is counted in year 1969: era 4, year of era 369, day of year 306, day of era
    // 135080. 4 * 146097 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

// Plain division rounds towards zero, which would put the tick before 1970 into second 0; here -1
// / 10'000'000 gives -1. The divisor must be positive.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

bool InCalendar(UtcTicks ticks) { return ticks >= 0 && ticks <= kMaxTicks; }

}  // namespace

UtcTicks SystemUtcNow() {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return kUnixEpochTicks + sinceEpoch / 100;
}

// The fields are not checked; the caller must pass a real date.
UtcTicks UtcTicksOf(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    const std::int64_t seconds = days * 86'400 + hour * 3'600 + minute * 60 + second;
    return kUnixEpochTicks + seconds * kTicksPerSecond;
}

UtcTicks LocalOffsetAt(UtcTicks instant) {
    const auto seconds = static_cast<std::time_t>(FloorDiv(instant - kUnixEpochTicks, kTicksPerSecond));
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return 0;
    return static_cast<UtcTicks>(local.tm_gmtoff) * kTicksPerSecond;
}

std::int64_t PackLocal(UtcTicks instant) {
    std::int64_t ticks = instant;
    // One tick before year 1 becomes the highest 62-bit value, which UnpackInstant turns back into
    // -1.
    if (ticks < 0) ticks += kTicksCeiling;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks & kTicksMask) | kLocalKind);
}

std::optional<UtcTicks> UnpackInstant(std::int64_t packed) {
    const std::uint64_t kind = static_cast<std::uint64_t>(packed) & kKindMask;
    std::int64_t ticks = packed & kTicksMask;
    if (kind == 0) {
        if (!InCalendar(ticks)) return std::nullopt;
        // Wall-clock time: the offset in force at the instant found, found again once so that
        // a time next to a daylight-saving change lands on the right side of it.
        const UtcTicks guess = ticks - LocalOffsetAt(ticks);
        return ticks - LocalOffsetAt(guess);
    }
    if (kind == kUtcKind) return InCalendar(ticks) ? std::optional<UtcTicks>(ticks) : std::nullopt;
    // Values in the last day of the 62-bit range are wrapped negatives; kMaxTicks lies far below,
    // so no real date is mistaken for one.
    if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
    // The local date is what must fit the calendar: an instant one hour before year 1 passes in a
    // zone two hours east of UTC.
    if (!InCalendar(ticks + LocalOffsetAt(ticks))) return std::nullopt;
    return ticks;
}

}  // namespace MX::Scripts::Gifts
