/*
 * Converts single texts, floats and ints to and from JSON without losing a bit or byte. Values
 * JSON can hold directly stay readable; bytes that are not UTF-8 and floats that are not finite
 * take special forms, which the matching decoder recognises by JSON type and shape. Decoders throw
 * PreferenceFormatError on anything else, so a caller can drop one bad value and go on.
 */
#include "engine/prefs/preference_value_json.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/prefs/base64.h"
#include "engine/prefs/utf8.h"

namespace engine {
namespace {

constexpr const char* kBase64Member = "base64";
constexpr const char* kPositiveInfinity = "Infinity";
constexpr const char* kNegativeInfinity = "-Infinity";
constexpr const char* kNaNFormat = "NaN(0x%08x)";

// A NaN has all exponent bits set and a non-zero fraction: 0x7fc00000 passes, while 0x7f800000 is
// infinity and fails. The sign bit is not looked at.
bool IsNaNPattern(std::uint32_t bits) { return (bits & 0x7F800000u) == 0x7F800000u && (bits & 0x007FFFFFu) != 0; }

float DecodeNonFinite(const std::string& text) {
    if (text == kPositiveInfinity) return std::numeric_limits<float>::infinity();
    if (text == kNegativeInfinity) return -std::numeric_limits<float>::infinity();
    unsigned bits = 0;
    int consumed = 0;
    // %n stores how much was read, and comparing it with the size rejects trailing characters.
    // Without the closing bracket sscanf still returns 1, but consumed stays 0 and the text is
    // refused.
    if (std::sscanf(text.c_str(), "NaN(0x%8x)%n", &bits, &consumed) == 1 &&
        static_cast<std::size_t>(consumed) == text.size() && IsNaNPattern(bits)) {
        return std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    }
    throw PreferenceFormatError("\"" + text + "\" is not a float");
}

// The double with the float's shortest decimal form (12.3 rather than 12.300000190734863),
// when that double is within float range and narrows back to the very same float; else the
// float's exact value. (The shortest form of the largest float lies just past it.)
double ReadableDouble(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = 0.0;
    // to_chars writes no terminating zero, so the end of the text has to come from written.ptr.
    const auto read = std::from_chars(text, written.ptr, shortest);
    if (read.ec == std::errc{} && std::fabs(shortest) <= std::numeric_limits<float>::max() &&
        std::bit_cast<std::uint32_t>(static_cast<float>(shortest)) == std::bit_cast<std::uint32_t>(value)) {
        return shortest;
    }
    return value;
}

}  // namespace

nlohmann::ordered_json EncodeText(std::string_view bytes) {
    if (IsValidUtf8(bytes)) return std::string(bytes);
    return nlohmann::ordered_json{{kBase64Member, EncodeBase64(bytes)}};
}

std::string DecodeText(const nlohmann::ordered_json& json) {
    if (json.is_string()) return json.get<std::string>();
    // Exactly one member is accepted, so an object with extra members is refused. Base64 that does
    // not decode falls through to the same error.
    if (json.is_object() && json.size() == 1 && json.contains(kBase64Member) && json[kBase64Member].is_string()) {
        if (auto bytes = DecodeBase64(json[kBase64Member].get<std::string>())) return *bytes;
    }
    throw PreferenceFormatError("a text is neither a string nor {\"base64\": ...}");
}

nlohmann::ordered_json EncodeFloat(float value) {
    if (std::isfinite(value)) return ReadableDouble(value);
    if (std::isinf(value)) return value > 0 ? kPositiveInfinity : kNegativeInfinity;
    char text[32];
    std::snprintf(text, sizeof text, kNaNFormat, static_cast<unsigned>(std::bit_cast<std::uint32_t>(value)));
    return text;
}

float DecodeFloat(const nlohmann::ordered_json& json) {
    if (json.is_string()) return DecodeNonFinite(json.get<std::string>());
    // Integers count as numbers too, so a hand-written 1 reads as 1.0.
    if (!json.is_number()) throw PreferenceFormatError("a float value is not a number");
    const double value = json.get<double>();
    // Must precede the cast, because narrowing a double beyond float range is undefined behaviour.
    // For example, 1e39 is refused here.
    if (std::fabs(value) > std::numeric_limits<float>::max()) {
        throw PreferenceFormatError("a float value is out of range");
    }
    return static_cast<float>(value);
}

std::int32_t DecodeInt(const nlohmann::ordered_json& json) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    // The JSON parser stores non-negative integers as unsigned, so 5 is taken here and -5 below.
    // 2147483648 fails this test and is kept out of the signed branch, so it throws, as does 3.0,
    // which is not an integer type.
    if (json.is_number_unsigned() && json.get<std::uint64_t>() <= static_cast<std::uint64_t>(kMax)) {
        return static_cast<std::int32_t>(json.get<std::uint64_t>());
    }
    if (json.is_number_integer() && !json.is_number_unsigned()) {
        const auto value = json.get<std::int64_t>();
        if (value >= kMin && value <= kMax) return static_cast<std::int32_t>(value);
    }
    throw PreferenceFormatError("an int value is not a 32-bit integer");
}

}  // namespace engine
