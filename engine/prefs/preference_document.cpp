/*
 * Turns a PreferenceTable into a versioned JSON document and back. Encoding walks the table in
 * order and lets a visitor write the type tag and value of each entry. Decoding first checks the
 * document's outer shape, where a fault throws, then reads the entries one at a time, where a
 * format error is caught and costs that entry alone. Both directions share the member and type
 * names below, so changing one makes stored documents unreadable.
 */
#include "engine/prefs/preference_document.h"

#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/prefs/preference_value_json.h"

namespace engine {
namespace {

constexpr const char* kVersionMember = "version";
constexpr const char* kEntriesMember = "entries";
constexpr const char* kKeyMember = "key";
constexpr const char* kTypeMember = "type";
constexpr const char* kValueMember = "value";
constexpr const char* kIntType = "int";
constexpr const char* kFloatType = "float";
constexpr const char* kStringType = "string";

// Writes the type tag beside the value because a JSON number alone would not tell an int 1 from a
// float 1. A new kind in PreferenceValue needs an overload here and a matching branch in
// DecodeValue.
struct ValueEncoder {
    nlohmann::ordered_json& entry;
    void operator()(std::int32_t value) const {
        entry[kTypeMember] = kIntType;
        entry[kValueMember] = value;
    }
    void operator()(float value) const {
        entry[kTypeMember] = kFloatType;
        entry[kValueMember] = EncodeFloat(value);
    }
    void operator()(const std::string& value) const {
        entry[kTypeMember] = kStringType;
        entry[kValueMember] = EncodeText(value);
    }
};

// Returns a reference into `object`, which must outlive it. An absent member becomes a format
// error, so callers need no check of their own.
const nlohmann::ordered_json& Member(const nlohmann::ordered_json& object, const char* name) {
    auto found = object.find(name);
    if (found == object.end()) throw PreferenceFormatError(std::string("missing \"") + name + "\"");
    return *found;
}

PreferenceValue DecodeValue(const nlohmann::ordered_json& entry) {
    const auto& type = Member(entry, kTypeMember);
    const auto& value = Member(entry, kValueMember);
    if (type == kIntType) return DecodeInt(value);
    if (type == kFloatType) return DecodeFloat(value);
    if (type == kStringType) return DecodeText(value);
    throw PreferenceFormatError("unknown type " + type.dump());
}

}  // namespace

nlohmann::ordered_json EncodePreferences(const PreferenceTable& table) {
    auto entries = nlohmann::ordered_json::array();
    for (const auto& [key, value] : table.Entries()) {
        nlohmann::ordered_json entry{{kKeyMember, EncodeText(key)}};
        std::visit(ValueEncoder{entry}, value);
        entries.push_back(std::move(entry));
    }
    return nlohmann::ordered_json{{kVersionMember, kPreferenceFormatVersion}, {kEntriesMember, std::move(entries)}};
}

DecodedPreferences DecodePreferences(const nlohmann::ordered_json& document) {
    if (!document.is_object()) throw PreferenceFormatError("the document is not an object");
    const auto& version = Member(document, kVersionMember);
    // Checked before the entries are touched, so a document of another version is refused whole
    // rather than read in part.
    if (version != kPreferenceFormatVersion) throw PreferenceFormatError("unknown version " + version.dump());
    const auto& entries = Member(document, kEntriesMember);
    if (!entries.is_array()) throw PreferenceFormatError("\"entries\" is not an array");

    DecodedPreferences decoded;
    std::unordered_map<std::string, std::size_t> firstEntry;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        // Declared outside the try so the handler can use it. It starts as "entry 3" and gains the
        // key once that has been decoded, so a later failure names both.
        std::string name = "entry " + std::to_string(i);
        try {
            if (!entry.is_object()) throw PreferenceFormatError("not an object");
            const std::string key = DecodeText(Member(entry, kKeyMember));
            // Appended in two steps: GCC 12 at -O3 reports a false -Wrestrict on "x" + std::string.
            name += ' ';
            name += EncodeText(key).dump();
            // DecodeValue runs before Set is entered, so an unreadable repeat of a key leaves the
            // earlier good value in place. A readable repeat overwrites the value, but the key
            // keeps its first position in the table.
            decoded.table.Set(key, DecodeValue(entry));
            const auto [first, added] = firstEntry.emplace(key, i);
            if (!added) {
                decoded.dropped.push_back("entry " + std::to_string(first->second) + " " + EncodeText(key).dump() +
                                          ": stored again as entry " + std::to_string(i) + ", whose value is kept");
            }
        } catch (const PreferenceFormatError& error) {
            decoded.dropped.push_back(name + ": " + error.what());
        }
    }
    return decoded;
}

}  // namespace engine
