/*
 * Turns typed settings into preference store entries and back. Booleans use the store's int
 * entries; the other types become JSON text in WriteJson and return through ReadJson, where the
 * C++ type selects the ToJson or FromJson overload. ReadValue wraps ReadJson and replaces an
 * absent or unreadable entry with T{}, so the plain getters need no error path of their own.
 */
#include "game/scripts/Models/Global/settings_model.h"

#include <exception>

#include "QV.Core/Debug/qv_debug.h"
#include "game/scripts/Models/Global/settings_model_json.h"

namespace MX::Scripts::Models::Global {

using SettingsModelJson::FromJson;
using SettingsModelJson::ToJson;

template <typename T>
void SettingsModel::WriteJson(const std::string& key, const T& value) {
    SetString(key, ToJson(value).dump());
}

template <typename T>
std::optional<T> SettingsModel::ReadJson(const std::string& key) {
    const std::string text = GetString(key);
    // Empty text is not valid JSON, so without this return an entry that was never set would log a
    // warning on each read.
    if (text.empty()) return std::nullopt;
    try {
        // The value stays local until FromJson has finished: a Vector3 text without "z" throws
        // after x and y are filled, and the caller gets nullopt, not a half-filled vector.
        T value{};
        FromJson(SettingsModelJson::Json::parse(text), value);
        return value;
    } catch (const std::exception& error) {
        QV::Core::QVDebug::LogWarningFormat(
            "The setting '{0}' is not in the settings model's form and reads as zero: {1}", key, error.what());
        return std::nullopt;
    }
}

void SettingsModel::SetColor(const std::string& key, engine::Color value) {
    // Precision drops to a byte per channel: 0.5 becomes 127.5, is stored as 127 and reads back as
    // about 0.498.
    SetColor32(key, engine::Color32::FromColor(value));
}
void SettingsModel::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }
void SettingsModel::SetBytes(const std::string& key, const ByteArray& value) {
    // An empty array and no array stay distinct: the first is stored as "[]", the second as empty
    // text.
    if (value) {
        WriteJson(key, *value);
    } else {
        SetString(key, std::string());
    }
}
void SettingsModel::SetUInt(const std::string& key, std::uint32_t value) { WriteJson(key, value); }
void SettingsModel::SetDouble(const std::string& key, double value) { WriteJson(key, value); }
void SettingsModel::SetLong(const std::string& key, std::int64_t value) { WriteJson(key, value); }
void SettingsModel::SetQuaternion(const std::string& key, engine::Quaternion value) { WriteJson(key, value); }
void SettingsModel::SetRect(const std::string& key, engine::Rect value) { WriteJson(key, value); }
void SettingsModel::SetColor32(const std::string& key, engine::Color32 value) { WriteJson(key, value); }
void SettingsModel::SetVector2(const std::string& key, engine::Vector2 value) { WriteJson(key, value); }
void SettingsModel::SetVector3(const std::string& key, engine::Vector3 value) { WriteJson(key, value); }
void SettingsModel::SetVector4(const std::string& key, engine::Vector4 value) { WriteJson(key, value); }

engine::Color SettingsModel::GetColor(const std::string& key) { return GetColor32(key).ToColor(); }
// Any non-zero int counts as true, not just the 1 that SetBool writes.
bool SettingsModel::GetBool(const std::string& key) { return GetInt(key) != 0; }
// Calls ReadJson directly because ReadValue would turn "no array" into an empty array.
ByteArray SettingsModel::GetBytes(const std::string& key) { return ReadJson<std::vector<std::uint8_t>>(key); }
std::uint32_t SettingsModel::GetUInt(const std::string& key) { return ReadValue<std::uint32_t>(key); }
double SettingsModel::GetDouble(const std::string& key) { return ReadValue<double>(key); }
std::int64_t SettingsModel::GetLong(const std::string& key) { return ReadValue<std::int64_t>(key); }
engine::Quaternion SettingsModel::GetQuaternion(const std::string& key) { return ReadValue<engine::Quaternion>(key); }
engine::Rect SettingsModel::GetRect(const std::string& key) { return ReadValue<engine::Rect>(key); }
engine::Color32 SettingsModel::GetColor32(const std::string& key) { return ReadValue<engine::Color32>(key); }
engine::Vector2 SettingsModel::GetVector2(const std::string& key) { return ReadValue<engine::Vector2>(key); }
engine::Vector3 SettingsModel::GetVector3(const std::string& key) { return ReadValue<engine::Vector3>(key); }
engine::Vector4 SettingsModel::GetVector4(const std::string& key) { return ReadValue<engine::Vector4>(key); }

}  // namespace MX::Scripts::Models::Global
