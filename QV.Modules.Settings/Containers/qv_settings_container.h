#pragma once
// The settings module's catalogue of setting names for the editor: groups of named settings.
// Nothing reads it at run time.

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "QV.Core/Modules/qv_module_base.h"

namespace QV::Modules::Settings {

// One setting name (Name).
struct QVSettingContainer : QV::Core::QVContainerBase {};

// A group of setting names; Name is the group name.
struct QVSettingsContainer : QV::Core::QVContainerBase {
    std::vector<QVSettingContainer> Settings;
};

// Absent members keep their defaults.
void from_json(const nlohmann::ordered_json& json, QVSettingContainer& entry);
void from_json(const nlohmann::ordered_json& json, QVSettingsContainer& group);

}  // namespace QV::Modules::Settings
