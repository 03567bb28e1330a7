#pragma once
// The settings model used when the settings module asset names no other for the platform.
// Every value lives in the engine's preference store under the key: ints, floats and texts as
// the store's own entries, records as their JSON text, every other type as raw-value text
// (raw_value_text.h). A byte array is stored as its bytes, and an absent or empty array as the
// empty text, which reads back as no array.

#include "QV.Modules.Settings/Model/preference_store_settings_model.h"
#include "QV.Modules.Settings/Model/raw_value_text.h"
#include "engine/core/reflected.h"

namespace QV::Modules::Settings {

class QVDefaultSettingsModel : public engine::Reflected, public PreferenceStoreSettingsModel {
public:
    static constexpr const char* kFullTypeName = "QV.Modules.Settings.QVDefaultSettingsModel";

    // Logs "Initialize Default Settings Model" (debug mode only); nothing else.
    void Initialize() override;

    void SetColor(const std::string& key, engine::Color value) override { ValueToString(key, value); }
    void SetBool(const std::string& key, bool value) override { ValueToString(key, value); }
    void SetBytes(const std::string& key, const ByteArray& value) override;
    void SetUInt(const std::string& key, std::uint32_t value) override { ValueToString(key, value); }
    void SetDouble(const std::string& key, double value) override { ValueToString(key, value); }
    void SetLong(const std::string& key, std::int64_t value) override { ValueToString(key, value); }
    void SetQuaternion(const std::string& key, engine::Quaternion value) override { ValueToString(key, value); }
    void SetRect(const std::string& key, engine::Rect value) override { ValueToString(key, value); }
    void SetColor32(const std::string& key, engine::Color32 value) override { ValueToString(key, value); }
    void SetVector2(const std::string& key, engine::Vector2 value) override { ValueToString(key, value); }
    void SetVector3(const std::string& key, engine::Vector3 value) override { ValueToString(key, value); }
    void SetVector4(const std::string& key, engine::Vector4 value) override { ValueToString(key, value); }

    engine::Color GetColor(const std::string& key) override { return ValueFromString<engine::Color>(key); }
    bool GetBool(const std::string& key) override { return ValueFromString<bool>(key); }
    ByteArray GetBytes(const std::string& key) override;
    std::uint32_t GetUInt(const std::string& key) override { return ValueFromString<std::uint32_t>(key); }
    double GetDouble(const std::string& key) override { return ValueFromString<double>(key); }
    std::int64_t GetLong(const std::string& key) override { return ValueFromString<std::int64_t>(key); }
    engine::Quaternion GetQuaternion(const std::string& key) override { return ValueFromString<engine::Quaternion>(key); }
    engine::Rect GetRect(const std::string& key) override { return ValueFromString<engine::Rect>(key); }
    engine::Color32 GetColor32(const std::string& key) override { return ValueFromString<engine::Color32>(key); }
    engine::Vector2 GetVector2(const std::string& key) override { return ValueFromString<engine::Vector2>(key); }
    engine::Vector3 GetVector3(const std::string& key) override { return ValueFromString<engine::Vector3>(key); }
    engine::Vector4 GetVector4(const std::string& key) override { return ValueFromString<engine::Vector4>(key); }

private:
    template <RawValue T>
    void ValueToString(const std::string& key, const T& value) {
        SetString(key, CheckNullOrEmpty(value) ? std::string() : BytesToText(ToByteArray(value)));
    }
    template <RawValue T>
    T ValueFromString(const std::string& key) {
        const std::string text = GetString(key);
        return text.empty() ? T{} : FromByteArray<T>(TextToBytes(text));
    }
};

}  // namespace QV::Modules::Settings
