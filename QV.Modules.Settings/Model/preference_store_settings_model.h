#pragma once
// The part every settings model over the engine's preference store shares: ints, floats and
// texts as the store's own entries under the key (a missing entry reads 0, 0.0 or the empty
// text), and save and removal passed straight to the store. Models add the other forms.

#include "QV.Modules.Settings/Model/i_qv_settings_model.h"

namespace QV::Modules::Settings {

class PreferenceStoreSettingsModel : public IQVSettingsModel {
public:
    void SetString(const std::string& key, const std::string& value) override;
    void SetInt(const std::string& key, std::int32_t value) override;
    void SetFloat(const std::string& key, float value) override;

    std::string GetString(const std::string& key) override;
    std::int32_t GetInt(const std::string& key) override;
    float GetFloat(const std::string& key) override;

    void Save() override;
    void Delete(const std::string& key) override;
    void DeleteAll() override;
};

}  // namespace QV::Modules::Settings
