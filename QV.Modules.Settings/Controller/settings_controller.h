#pragma once
// The settings service: turns QVSetting keys into their names and hands every typed operation
// to the current model. Created by the container; its start (after injection) loads the
// module asset, switches to the model it picks and counts this start.

#include <cstdint>
#include <memory>
#include <string>

#include "QV.Modules.Settings/Controller/i_settings_command.h"
#include "QV.Modules.Settings/Controller/i_settings_data.h"
#include "QV.Modules.Settings/Module/settings_module.h"
#include "engine/di/injectable.h"

namespace QV::Modules::Settings {

class SettingsController final : public ISettingsData, public ISettingsCommand, public engine::Injectable {
    using Model = IQVSettingsModel;

public:
    SettingsController();

    void Inject(engine::Injector& in) override;

    // The asset's model, or the default model when the asset is missing or its model cannot be
    // made (both logged as errors); then the start counter under "QV_INTERNAL_DEFAULT/RUNS" is
    // read and written back one higher (wrapping at its maximum), and
    // "[QV] - [Settings] - Initialized" is logged. The count is stored with the next save.
    void Init();

    std::shared_ptr<const SettingsModule> Module() const override { return module_; }
    bool IsFirstRun() const override { return isFirstRun_; }
    std::int32_t Runs() const override { return runs_; }

    void SetColor(const QVSetting& key, engine::Color value) override { Write(key, &Model::SetColor, value); }
    void SetString(const QVSetting& key, const std::string& value) override { Write(key, &Model::SetString, value); }
    void SetBool(const QVSetting& key, bool value) override { Write(key, &Model::SetBool, value); }
    void SetBytes(const QVSetting& key, const ByteArray& value) override { Write(key, &Model::SetBytes, value); }
    void SetInt(const QVSetting& key, std::int32_t value) override { Write(key, &Model::SetInt, value); }
    void SetFloat(const QVSetting& key, float value) override { Write(key, &Model::SetFloat, value); }
    void SetUInt(const QVSetting& key, std::uint32_t value) override { Write(key, &Model::SetUInt, value); }
    void SetDouble(const QVSetting& key, double value) override { Write(key, &Model::SetDouble, value); }
    void SetLong(const QVSetting& key, std::int64_t value) override { Write(key, &Model::SetLong, value); }
    void SetQuaternion(const QVSetting& key, engine::Quaternion value) override { Write(key, &Model::SetQuaternion, value); }
    void SetRect(const QVSetting& key, engine::Rect value) override { Write(key, &Model::SetRect, value); }
    void SetColor32(const QVSetting& key, engine::Color32 value) override { Write(key, &Model::SetColor32, value); }
    void SetVector2(const QVSetting& key, engine::Vector2 value) override { Write(key, &Model::SetVector2, value); }
    void SetVector3(const QVSetting& key, engine::Vector3 value) override { Write(key, &Model::SetVector3, value); }
    void SetVector4(const QVSetting& key, engine::Vector4 value) override { Write(key, &Model::SetVector4, value); }

    engine::Color GetColor(const QVSetting& key) override { return Read(key, &Model::GetColor); }
    std::string GetString(const QVSetting& key) override { return Read(key, &Model::GetString); }
    bool GetBool(const QVSetting& key) override { return Read(key, &Model::GetBool); }
    ByteArray GetBytes(const QVSetting& key) override { return Read(key, &Model::GetBytes); }
    std::int32_t GetInt(const QVSetting& key) override { return Read(key, &Model::GetInt); }
    float GetFloat(const QVSetting& key) override { return Read(key, &Model::GetFloat); }
    std::uint32_t GetUInt(const QVSetting& key) override { return Read(key, &Model::GetUInt); }
    double GetDouble(const QVSetting& key) override { return Read(key, &Model::GetDouble); }
    std::int64_t GetLong(const QVSetting& key) override { return Read(key, &Model::GetLong); }
    engine::Quaternion GetQuaternion(const QVSetting& key) override { return Read(key, &Model::GetQuaternion); }
    engine::Rect GetRect(const QVSetting& key) override { return Read(key, &Model::GetRect); }
    engine::Color32 GetColor32(const QVSetting& key) override { return Read(key, &Model::GetColor32); }
    engine::Vector2 GetVector2(const QVSetting& key) override { return Read(key, &Model::GetVector2); }
    engine::Vector3 GetVector3(const QVSetting& key) override { return Read(key, &Model::GetVector3); }
    engine::Vector4 GetVector4(const QVSetting& key) override { return Read(key, &Model::GetVector4); }

    void Save() override { model_->Save(); }
    void Delete(const QVSetting& key) override;
    void DeleteAll() override { model_->DeleteAll(); }
    void SwitchModel(std::shared_ptr<IQVSettingsModel> model) override;

private:
    // False, with a debug warning, for a none key: it must not reach the store, where every
    // unconfigured setting would share the one entry "".
    static bool IsNamed(const QVSetting& key, const char* operation);

    template <typename Value, typename Argument>
    void Write(const QVSetting& key, void (Model::*set)(const std::string&, Argument), const Value& value) {
        if (IsNamed(key, "written")) (model_.get()->*set)(key.Name(), value);
    }
    template <typename Value>
    Value Read(const QVSetting& key, Value (Model::*get)(const std::string&)) {
        return IsNamed(key, "read") ? (model_.get()->*get)(key.Name()) : Value{};
    }

    std::shared_ptr<const SettingsModule> module_;
    bool isFirstRun_ = false;
    std::int32_t runs_ = 0;
    std::shared_ptr<IQVSettingsModel> model_;
    const QVSetting runsSetting_;
};

}  // namespace QV::Modules::Settings
