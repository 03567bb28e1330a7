#include "QV.Core/Utils/qv_number_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace QV::Core {
namespace {

// Text for the values no digits can show; empty for finite ones.
std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return {};
}

}  // namespace

std::string FormatFixed1(float value) {
    if (std::string special = NonFinite(value); !special.empty()) return special;
    // A float times ten is exact in a double (24 + 4 bits of mantissa), so std::round sees
    // true midpoints and rounds them away from zero.
    const double tenths = std::round(static_cast<double>(value) * 10.0);
    if (tenths == 0.0) return "0.0";
    char text[64];
    const double whole = std::trunc(std::abs(tenths) / 10.0);
    const int digit = static_cast<int>(std::abs(tenths) - whole * 10.0);
    std::snprintf(text, sizeof text, "%s%.0f.%d", tenths < 0 ? "-" : "", whole, digit);
    return text;
}

std::string FormatGeneral(float value) {
    if (std::string special = NonFinite(value); !special.empty()) return special;
    if (value == 0.0f) return "0";
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

std::string FormatTimeOfDay(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0) seconds = 0.0;
    const long long total = static_cast<long long>(std::fmod(std::floor(seconds), 86400.0));
    char text[64];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

}  // namespace QV::Core
