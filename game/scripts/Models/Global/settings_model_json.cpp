/*
 * Converts single numbers and byte arrays to JSON and back, both for SettingsModel and for the
 * object templates in the header. Integers pass a range check in CheckedInteger, floats use the
 * engine's preference encoding, and doubles that JSON cannot express become strings. A read of the
 * wrong form throws and never substitutes a default; that is left to the caller.
 */
#include "game/scripts/Models/Global/settings_model_json.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/prefs/preference_value_json.h"

namespace MX::Scripts::Models::Global::SettingsModelJson {
namespace {

constexpr const char* kNaN = "NaN";
constexpr const char* kInfinity = "Infinity";
constexpr const char* kNegativeInfinity = "-Infinity";

// An integer of the JSON document that fits the type; nlohmann's own get<> would wrap instead.
// (A non-negative JSON integer is parsed as unsigned, a negative one as signed.)
template <typename Integer>
Integer CheckedInteger(const Json& json, const char* what) {
    using Limits = std::numeric_limits<Integer>;
    // For a byte, 300 enters this branch, exceeds 255 and falls through to the throw; -1 takes the
    // signed branch and fails against the minimum 0; 1.5 matches neither branch.
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(Limits::max())) return static_cast<Integer>(value);
    } else if (json.is_number_integer()) {
        const auto value = json.get<std::int64_t>();
        if (value >= static_cast<std::int64_t>(Limits::min())) return static_cast<Integer>(value);
    }
    throw engine::PreferenceFormatError(std::string("not ") + what + ": " + json.dump());
}

}  // namespace

Json FieldToJson(float value) { return engine::EncodeFloat(value); }
Json FieldToJson(std::uint8_t value) { return value; }
void FieldFromJson(const Json& json, float& field) { field = engine::DecodeFloat(json); }
void FieldFromJson(const Json& json, std::uint8_t& field) {
    field = CheckedInteger<std::uint8_t>(json, "a byte");
}

Json ToJson(std::uint32_t value) { return value; }
Json ToJson(std::int64_t value) { return value; }
Json ToJson(double value) {
    // JSON has no literal for NaN or the infinities, and nlohmann would dump them as null, which
    // FromJson rejects.
    if (std::isnan(value)) return kNaN;
    if (std::isinf(value)) return value > 0 ? kInfinity : kNegativeInfinity;
    return value;
}
Json ToJson(const std::vector<std::uint8_t>& bytes) { return bytes; }

void FromJson(const Json& json, std::uint32_t& value) {
    value = CheckedInteger<std::uint32_t>(json, "an unsigned 32-bit integer");
}
void FromJson(const Json& json, std::int64_t& value) {
    value = CheckedInteger<std::int64_t>(json, "a 64-bit integer");
}
void FromJson(const Json& json, double& value) {
    // Integers are accepted too, so the text 3 reads as 3.0.
    if (json.is_number()) {
        value = json.get<double>();
    } else if (json == kNaN) {
        value = std::numeric_limits<double>::quiet_NaN();
    } else if (json == kInfinity || json == kNegativeInfinity) {
        value = json == kInfinity ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
    } else {
        throw engine::PreferenceFormatError("not a double: " + json.dump());
    }
}
void FromJson(const Json& json, std::vector<std::uint8_t>& bytes) {
    // Needed because nlohmann also iterates over objects and single values: without it {"a":1}
    // would read as one byte.
    if (!json.is_array()) throw engine::PreferenceFormatError("not a byte array: " + json.dump());
    bytes.clear();
    for (const Json& element : json) FieldFromJson(element, bytes.emplace_back());
}

}  // namespace MX::Scripts::Models::Global::SettingsModelJson
