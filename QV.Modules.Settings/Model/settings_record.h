#pragma once
// The stored form of a settings record: the JSON text of the record with its members in
// declaration order (the record's to_json writes into an ordered_json). The JSON type is a
// template parameter so that only the code storing a record needs <nlohmann/json.hpp>.

#include <exception>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace QV::Modules::Settings {

void WarnRecordNotWritten(const std::string& key, const std::exception& error);
void WarnRecordNotRead(const std::string& key, const std::exception& error);

// The record's JSON text; nullopt, with a warning, when it cannot be written (text members that
// are not UTF-8), so that nothing half-written is stored.
template <typename T, typename Json = nlohmann::ordered_json>
std::optional<std::string> RecordToText(const std::string& key, const T& record) {
    try {
        const Json json = record;
        return json.dump();
    } catch (const std::exception& error) {
        WarnRecordNotWritten(key, error);
        return std::nullopt;
    }
}

// The record read from its JSON text; nullopt for the empty text (without parsing), and, with a
// warning, for text that is no JSON or does not have the record's shape.
template <typename T, typename Json = nlohmann::ordered_json>
std::optional<T> RecordFromText(const std::string& key, const std::string& text) {
    if (text.empty()) return std::nullopt;
    try {
        return Json::parse(text).template get<T>();
    } catch (const std::exception& error) {
        WarnRecordNotRead(key, error);
        return std::nullopt;
    }
}

}  // namespace QV::Modules::Settings
