#pragma once
// The settings module's asset ("SettingsModule" in the resources): its per-platform model
// entries and the editor's catalogue of setting names.

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "QV.Core/Modules/qv_module_base.h"
#include "QV.Modules.Settings/Containers/qv_settings_container.h"
#include "QV.Modules.Settings/Model/i_qv_settings_model.h"

namespace QV::Modules::Settings {

struct SettingsModule : QV::Core::QVModuleBase, QV::Core::IQVModelsInfo<IQVSettingsModel> {
    std::vector<QV::Core::QVModelContainer> modelsContainers;
    std::vector<QVSettingsContainer> SettingsGroups;

    const std::vector<QV::Core::QVModelContainer>& ModelsContainers() const override { return modelsContainers; }
    // A new model of the first entry fitting the running platform; a new QVDefaultSettingsModel
    // when none fits or that entry names no type. A named type that is no settings model
    // raises std::bad_cast.
    std::shared_ptr<IQVSettingsModel> GetModel() const override;
};

// {"modelsContainers": [...], "SettingsGroups": [...]}; absent members keep their defaults.
void from_json(const nlohmann::ordered_json& json, SettingsModule& module);

}  // namespace QV::Modules::Settings
