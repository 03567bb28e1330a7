#pragma once
// How single preference values are written in the preferences file, so that every byte of a
// string and every bit of a float come back as they were.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// A stored document or value that does not have the shape the store writes.
class PreferenceFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Valid UTF-8 becomes a plain JSON string; any other bytes become {"base64": "..."}.
nlohmann::ordered_json EncodeText(std::string_view bytes);
// Throws PreferenceFormatError when `json` is neither form.
std::string DecodeText(const nlohmann::ordered_json& json);

// Finite floats become JSON numbers; the rest become "Infinity", "-Infinity" or
// "NaN(0x7fc00000)" with the exact bit pattern.
nlohmann::ordered_json EncodeFloat(float value);
// Throws PreferenceFormatError when `json` is none of those forms or is out of float range.
float DecodeFloat(const nlohmann::ordered_json& json);

// Throws PreferenceFormatError when `json` is not an integer within 32 signed bits.
std::int32_t DecodeInt(const nlohmann::ordered_json& json);

}  // namespace engine
