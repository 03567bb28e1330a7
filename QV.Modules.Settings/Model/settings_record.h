#pragma once
// The stored form of a settings record: the JSON text of the record with its members in
// declaration order (the record's to_json writes into an ordered_json).

#include <exception>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace QV::Modules::Settings {

void WarnRecordNotWritten(const std::string& key, const std::exception& error);
void WarnRecordNotRead(const std::string& key, const std::exception& error);

// The record's JSON text; nullopt, with a warning, when it cannot be written (text members that
// are not UTF-8), so that nothing half-written is stored.
template <typename T>
std::optional<std::string> RecordToText(const std::string& key, const T& record) {
    try {
        const nlohmann::ordered_json json = record;
        return json.dump();
    } catch (const std::exception& error) {
        WarnRecordNotWritten(key, error);
        return std::nullopt;
    }
}

// The record read from its JSON text; nullopt for the empty text (without parsing), and, with a
// warning, for text that is no JSON or does not have the record's shape.
template <typename T>
std::optional<T> RecordFromText(const std::string& key, const std::string& text) {
    if (text.empty()) return std::nullopt;
    try {
        return nlohmann::ordered_json::parse(text).get<T>();
    } catch (const std::exception& error) {
        WarnRecordNotRead(key, error);
        return std::nullopt;
    }
}

}  // namespace QV::Modules::Settings
