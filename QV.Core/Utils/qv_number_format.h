#pragma once
// The one way shown numbers become text (scores, damage, records, timers), so every screen
// rounds alike.
//
//   FormatFixed1(57.25f)   -> "57.3"   one decimal; a midpoint of the float's exact value goes
//                                      away from zero (0.25 -> "0.3", -0.25 -> "-0.3"); a value
//                                      that rounds to zero shows "0.0", never "-0.0"
//   FormatGeneral(57.3f)   -> "57.3"   the shortest text that reads back as the same float
//                                      (12 -> "12", 1e20 -> "1e+20")
//   FormatTimeOfDay(3725)  -> "01:02:05"  "HH:mm:ss", hours 00 to 23: whole days are dropped
//
// Not-a-number shows "NaN" and infinities "Infinity" / "-Infinity"; a negative or non-finite
// time shows "00:00:00". Nothing here depends on the locale.

#include <string>

namespace QV::Core {

std::string FormatFixed1(float value);
std::string FormatGeneral(float value);
std::string FormatTimeOfDay(double seconds);

}  // namespace QV::Core
