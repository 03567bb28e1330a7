#pragma once
// Dates of the gift. An instant is counted in UTC ticks (100 ns units from 0001-01-01 00:00:00
// UTC), so every comparison is between absolute instants: a change of time zone or of daylight
// saving time cannot reorder them. Local time only matters for showing a date (libc's).
//
// The packed date form of a stored AvailableTime: bits 63 and 62 hold the kind, the other 62
// bits the ticks.
//   kind 2 (bit 63): a local time, stored as its UTC instant. Every value written here.
//   kind 3 (both):   a local time too.
//   kind 1 (bit 62): a UTC time.
//   kind 0:          a time without zone, read as the device's wall-clock time; 0 is
//                    0001-01-01 00:00:00.
// A local time early on 0001-01-01 in a zone east of UTC has a UTC instant before year 1; its
// ticks wrap around the 62-bit range, as the form prescribes.

#include <cstdint>
#include <functional>
#include <optional>

namespace MX::Scripts::Gifts {

using UtcTicks = std::int64_t;

inline constexpr UtcTicks kTicksPerSecond = 10'000'000;
inline constexpr UtcTicks kTicksPerDay = 86'400 * kTicksPerSecond;
// 9999-12-31 23:59:59.9999999, the last representable date.
inline constexpr UtcTicks kMaxTicks = 3'155'378'975'999'999'999;

// Where the controller reads the time; tests put a clock of their own in its place.
using UtcClock = std::function<UtcTicks()>;
UtcTicks SystemUtcNow();

// The instant of a date and time given in UTC (month and day from 1).
UtcTicks UtcTicksOf(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// The device's offset from UTC at that instant, in ticks (libc's zone rules; 0 when unknown).
UtcTicks LocalOffsetAt(UtcTicks instant);

// The packed form (kind 2) of a local time at this instant.
std::int64_t PackLocal(UtcTicks instant);
// The instant a packed value stands for; nullopt when its date, in its own kind, lies outside
// 0001-01-01 .. 9999-12-31 (a damaged record).
std::optional<UtcTicks> UnpackInstant(std::int64_t packed);

}  // namespace MX::Scripts::Gifts
