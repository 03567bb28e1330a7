/*
 * Fills the preferences from JSON, where an absent member keeps its current value, and appends
 * binding setup records by type.
 */
#include "QV.Core/Setup/qv_preferences.h"

#include <nlohmann/json.hpp>

#include "QV.Core/Reflection/qv_type_utils.h"

namespace QV::Core {

const engine::TypeInfo* QVPreferences::GetBindingSetupTypeByName(const std::string& name) {
    return QVTypeUtils::GetType(name);
}

void QVPreferences::AddBindingSetupContainer(const engine::TypeInfo* type) {
    for (const auto& record : BindingsSetup) {
        // Types are matched by pointer, so a second call with the same type adds nothing.
        if (record.BindingSetupType() == type) return;
    }
    BindingsSetup.emplace_back(type);
}

void from_json(const nlohmann::ordered_json& json, QVPreferences& preferences) {
    preferences.IsDebug = json.value("IsDebug", preferences.IsDebug);
    preferences.ProjectName = json.value("ProjectName", preferences.ProjectName);
    // A present list replaces the whole vector, so records added before the read are dropped.
    if (json.contains("BindingsSetup")) {
        preferences.BindingsSetup = json.at("BindingsSetup").get<std::vector<QVBindingSetupContainer>>();
    }
}

}  // namespace QV::Core
