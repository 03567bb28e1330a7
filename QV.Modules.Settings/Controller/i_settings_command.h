#pragma once
// Typed reads and writes of persisted values by QVSetting key, passed to the current settings
// model under the key's name. A none key (empty name) names no entry: its getters give the
// zero value without touching the store, and its setters and Delete do nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "QV.Modules.Settings/Model/i_qv_settings_model.h"
#include "QV.Modules.Settings/Model/settings_record.h"
#include "QV.Modules.Settings/Types/qv_setting.h"

namespace QV::Modules::Settings {

class ISettingsCommand {
public:
    virtual ~ISettingsCommand() = default;

    virtual void SetColor(const QVSetting& key, engine::Color value) = 0;
    virtual void SetString(const QVSetting& key, const std::string& value) = 0;
    virtual void SetBool(const QVSetting& key, bool value) = 0;
    virtual void SetBytes(const QVSetting& key, const ByteArray& value) = 0;
    virtual void SetInt(const QVSetting& key, std::int32_t value) = 0;
    virtual void SetFloat(const QVSetting& key, float value) = 0;
    virtual void SetUInt(const QVSetting& key, std::uint32_t value) = 0;
    virtual void SetDouble(const QVSetting& key, double value) = 0;
    virtual void SetLong(const QVSetting& key, std::int64_t value) = 0;
    virtual void SetQuaternion(const QVSetting& key, engine::Quaternion value) = 0;
    virtual void SetRect(const QVSetting& key, engine::Rect value) = 0;
    virtual void SetColor32(const QVSetting& key, engine::Color32 value) = 0;
    virtual void SetVector2(const QVSetting& key, engine::Vector2 value) = 0;
    virtual void SetVector3(const QVSetting& key, engine::Vector3 value) = 0;
    virtual void SetVector4(const QVSetting& key, engine::Vector4 value) = 0;

    virtual engine::Color GetColor(const QVSetting& key) = 0;
    virtual std::string GetString(const QVSetting& key) = 0;
    virtual bool GetBool(const QVSetting& key) = 0;
    virtual ByteArray GetBytes(const QVSetting& key) = 0;
    virtual std::int32_t GetInt(const QVSetting& key) = 0;
    virtual float GetFloat(const QVSetting& key) = 0;
    virtual std::uint32_t GetUInt(const QVSetting& key) = 0;
    virtual double GetDouble(const QVSetting& key) = 0;
    virtual std::int64_t GetLong(const QVSetting& key) = 0;
    virtual engine::Quaternion GetQuaternion(const QVSetting& key) = 0;
    virtual engine::Rect GetRect(const QVSetting& key) = 0;
    virtual engine::Color32 GetColor32(const QVSetting& key) = 0;
    virtual engine::Vector2 GetVector2(const QVSetting& key) = 0;
    virtual engine::Vector3 GetVector3(const QVSetting& key) = 0;
    virtual engine::Vector4 GetVector4(const QVSetting& key) = 0;

    // A record (plain struct or class with to_json / from_json) by key, kept as its JSON text
    // through the text operations; nullopt when nothing, or nothing readable, is stored.
    // A primitive T (bool, integers, characters, floats) is no record: Get gives its zero value
    // without touching the store, and Set stores nothing.
    template <typename T>
    std::optional<T> Get(const QVSetting& key) {
        if constexpr (std::is_arithmetic_v<T>) {
            return T{};
        } else {
            return RecordFromText<T>(key.Name(), GetString(key));
        }
    }
    template <typename T>
    void Set(const QVSetting& key, const T& value) {
        if constexpr (!std::is_arithmetic_v<T>) {
            if (auto text = RecordToText(key.Name(), value)) SetString(key, *text);
        }
    }

    virtual void Save() = 0;
    virtual void Delete(const QVSetting& key) = 0;
    virtual void DeleteAll() = 0;
    // Makes `model` the current model and initializes it at once; nullptr is ignored. Values
    // already stored stay where the previous model put them.
    virtual void SwitchModel(std::shared_ptr<IQVSettingsModel> model) = 0;
};

}  // namespace QV::Modules::Settings
