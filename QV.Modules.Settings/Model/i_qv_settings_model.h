#pragma once
// The replaceable back-end of the settings service: typed values by text key, kept in the
// engine's preference store in the model's own forms. Operations are in slot order.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "QV.Core/Modules/qv_module_base.h"
#include "engine/core/color.h"
#include "engine/core/quaternion.h"
#include "engine/core/rect.h"
#include "engine/core/vector.h"

namespace QV::Modules::Settings {

// A byte array, or no array at all (nullopt), which is what a missing entry reads as.
using ByteArray = std::optional<std::vector<std::uint8_t>>;

class IQVSettingsModel : public QV::Core::IQVModel {
public:
    // Called once, when the model becomes the service's current model.
    virtual void Initialize() = 0;

    // Setters: a later getter of the same kind and key reads the value back.
    virtual void SetColor(const std::string& key, engine::Color value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void SetBool(const std::string& key, bool value) = 0;
    virtual void SetBytes(const std::string& key, const ByteArray& value) = 0;
    virtual void SetInt(const std::string& key, std::int32_t value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetUInt(const std::string& key, std::uint32_t value) = 0;
    virtual void SetDouble(const std::string& key, double value) = 0;
    virtual void SetLong(const std::string& key, std::int64_t value) = 0;
    virtual void SetQuaternion(const std::string& key, engine::Quaternion value) = 0;
    virtual void SetRect(const std::string& key, engine::Rect value) = 0;
    virtual void SetColor32(const std::string& key, engine::Color32 value) = 0;
    virtual void SetVector2(const std::string& key, engine::Vector2 value) = 0;
    virtual void SetVector3(const std::string& key, engine::Vector3 value) = 0;
    virtual void SetVector4(const std::string& key, engine::Vector4 value) = 0;

    // Getters: the zero value of the type (the empty text, no array) when nothing is stored.
    virtual engine::Color GetColor(const std::string& key) = 0;
    virtual std::string GetString(const std::string& key) = 0;
    virtual bool GetBool(const std::string& key) = 0;
    virtual ByteArray GetBytes(const std::string& key) = 0;
    virtual std::int32_t GetInt(const std::string& key) = 0;
    virtual float GetFloat(const std::string& key) = 0;
    virtual std::uint32_t GetUInt(const std::string& key) = 0;
    virtual double GetDouble(const std::string& key) = 0;
    virtual std::int64_t GetLong(const std::string& key) = 0;
    virtual engine::Quaternion GetQuaternion(const std::string& key) = 0;
    virtual engine::Rect GetRect(const std::string& key) = 0;
    virtual engine::Color32 GetColor32(const std::string& key) = 0;
    virtual engine::Vector2 GetVector2(const std::string& key) = 0;
    virtual engine::Vector3 GetVector3(const std::string& key) = 0;
    virtual engine::Vector4 GetVector4(const std::string& key) = 0;

    // Records have no operations of their own: every model keeps a record's JSON text
    // (settings_record.h) through SetString / GetString.

    // Save: every pending write reaches storage. DeleteAll: every entry of the application goes.
    virtual void Save() = 0;
    virtual void Delete(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
};

}  // namespace QV::Modules::Settings
