/*
 * Reads the settings asset from JSON and picks the settings model for the running platform. The
 * JSON reader fills the entry list that GetModel searches, so a model asked for before the asset
 * is read comes from an empty list.
 */
#include "QV.Modules.Settings/Module/settings_module.h"

#include <nlohmann/json.hpp>

#include "QV.Core/Modules/qv_modules_utils.h"
#include "QV.Core/Values/json_fields.h"
#include "QV.Modules.Settings/Model/qv_default_settings_model.h"

namespace QV::Modules::Settings {

std::shared_ptr<IQVSettingsModel> SettingsModule::GetModel() const {
    return QV::Core::QVModulesUtils::ChooseModel<IQVSettingsModel, QVDefaultSettingsModel>(
        modelsContainers, QV::Core::UnnamedModelRule::UseDefaultModel, "Settings");
}

void from_json(const nlohmann::ordered_json& json, SettingsModule& module) {
    QV::Core::ReadField(json, "modelsContainers", module.modelsContainers);
    QV::Core::ReadField(json, "SettingsGroups", module.SettingsGroups);
}

}  // namespace QV::Modules::Settings
