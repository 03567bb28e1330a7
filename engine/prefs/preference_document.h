#pragma once
// The preferences file's document: a format version and the entries in insertion order,
//   {"version": 1, "entries": [{"key": "volume", "type": "float", "value": 0.5}, ...]}

#include <nlohmann/json.hpp>

#include "engine/prefs/preference_table.h"

namespace engine {

inline constexpr int kPreferenceFormatVersion = 1;

nlohmann::ordered_json EncodePreferences(const PreferenceTable& table);
// Throws PreferenceFormatError, naming what is wrong, when `document` is not a document of
// the current version. A key listed twice keeps its last value.
PreferenceTable DecodePreferences(const nlohmann::ordered_json& document);

}  // namespace engine
