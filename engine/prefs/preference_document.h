#pragma once
// The preferences file's document: a format version and the entries in insertion order,
//   {"version": 1, "entries": [{"key": "volume", "type": "float", "value": 0.5}, ...]}

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/prefs/preference_table.h"

namespace engine {

inline constexpr int kPreferenceFormatVersion = 1;

struct DecodedPreferences {
    PreferenceTable table;
    // The entries left out, each named with its place and, where readable, its key:
    // entry 3 "volume": an int value is not a 32-bit integer
    std::vector<std::string> dropped;
};

nlohmann::ordered_json EncodePreferences(const PreferenceTable& table);
// Throws PreferenceFormatError, naming what is wrong, when `document` as a whole is not a
// document of the current version. An entry that cannot be read is left out and named in
// `dropped`; the others are kept. A key listed twice keeps its last value, and its earlier
// entry is named in `dropped`.
DecodedPreferences DecodePreferences(const nlohmann::ordered_json& document);

}  // namespace engine
