#pragma once
// The game's own settings model, which the settings module asset may name for a platform in
// place of the default model. It keeps values in the same preference store under the key's
// name, in these forms:
//
//   SetInt / SetFloat / SetString   the store's own int, float and text entries
//   SetBool                         an int entry, 1 for true and 0 for false
//   SetColor / SetColor32           text {"r":R,"g":G,"b":B,"a":A}, channels as bytes 0..255
//                                   (a Color is clamped to 0..1, times 255, truncated; read
//                                   back as byte / 255), so either setter's entry reads with
//                                   either getter
//   SetVector2 / 3 / 4              text {"x":..,"y":..} / {"x","y","z"} / {"x","y","z","w"}
//   SetQuaternion                   text {"x","y","z","w"}
//   SetRect                         text {"x","y","width","height"}
//   SetUInt / SetLong               text: the JSON integer
//   SetDouble                       text: the JSON number, or "NaN", "Infinity", "-Infinity"
//   SetBytes                        text: a JSON array of byte values; no array: the empty text
//   records                         text: the record's JSON (settings_record.h)
//
// Floats inside the texts are written so that they read back bit for bit (the preference
// file's own float form). None of these forms can be taken for the default model's raw-value
// text: a bool is an int entry, every other text is JSON. A missing or empty entry reads as the
// zero value (no array for bytes); an entry not in these forms also does, with a debug warning.

#include "QV.Modules.Settings/Model/preference_store_settings_model.h"
#include "engine/core/reflected.h"

namespace MX::Scripts::Models::Global {

using QV::Modules::Settings::ByteArray;

class SettingsModel final : public engine::Reflected, public QV::Modules::Settings::PreferenceStoreSettingsModel {
public:
    static constexpr const char* kFullTypeName = "MX.Scripts.Models.Global.SettingsModel";

    void Initialize() override {}

    void SetColor(const std::string& key, engine::Color value) override;
    void SetBool(const std::string& key, bool value) override;
    void SetBytes(const std::string& key, const ByteArray& value) override;
    void SetUInt(const std::string& key, std::uint32_t value) override;
    void SetDouble(const std::string& key, double value) override;
    void SetLong(const std::string& key, std::int64_t value) override;
    void SetQuaternion(const std::string& key, engine::Quaternion value) override;
    void SetRect(const std::string& key, engine::Rect value) override;
    void SetColor32(const std::string& key, engine::Color32 value) override;
    void SetVector2(const std::string& key, engine::Vector2 value) override;
    void SetVector3(const std::string& key, engine::Vector3 value) override;
    void SetVector4(const std::string& key, engine::Vector4 value) override;

    engine::Color GetColor(const std::string& key) override;
    bool GetBool(const std::string& key) override;
    ByteArray GetBytes(const std::string& key) override;
    std::uint32_t GetUInt(const std::string& key) override;
    double GetDouble(const std::string& key) override;
    std::int64_t GetLong(const std::string& key) override;
    engine::Quaternion GetQuaternion(const std::string& key) override;
    engine::Rect GetRect(const std::string& key) override;
    engine::Color32 GetColor32(const std::string& key) override;
    engine::Vector2 GetVector2(const std::string& key) override;
    engine::Vector3 GetVector3(const std::string& key) override;
    engine::Vector4 GetVector4(const std::string& key) override;

private:
    template <typename T>
    void WriteJson(const std::string& key, const T& value);
    // Nullopt for a missing or empty entry, and (with a debug warning) for one not in this form.
    template <typename T>
    std::optional<T> ReadJson(const std::string& key);
    template <typename T>
    T ReadValue(const std::string& key) { return ReadJson<T>(key).value_or(T{}); }
};

}  // namespace MX::Scripts::Models::Global
