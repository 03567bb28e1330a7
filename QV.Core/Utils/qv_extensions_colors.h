#pragma once
// QVExtensions colour helpers: channel replacement, the QVColors conversions and hex text.

#include <string>
#include <string_view>

#include "QV.Core/Utils/qv_colors.h"
#include "engine/core/color.h"

namespace QV::Core::QVExtensions {

// A copy of the colour with one channel replaced.
engine::Color R(engine::Color color, float value);
engine::Color G(engine::Color color, float value);
engine::Color B(engine::Color color, float value);
engine::Color A(engine::Color color, float value);

// The colour a QVColors value names; white for any other value.
engine::Color ColorFromQVColor(QVColors color);
engine::Color ToColor(QVColors color);
engine::Color32 ToColor32(QVColors color);

// 0-9, A-F and a-f give 0 to 15; any other character gives 15.
int HexToInt(char ch);
// "RRGGBBAA" in upper case from the colour's 8-bit channels, without a prefix.
std::string ToHex(engine::Color color);
// Skips the first character (the "#"), then reads RRGGBB (7 characters in all, opaque) or RRGGBBAA.
// A text too short for its digits logs a warning and gives the zero colour.
engine::Color HexToColor(std::string_view text);

}  // namespace QV::Core::QVExtensions
