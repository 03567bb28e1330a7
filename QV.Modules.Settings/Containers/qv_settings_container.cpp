/*
 * Reads the catalogue's JSON: both overloads hand the shared base members to one helper, and the
 * group overload then reads its nested list from "Settings".
 */
#include "QV.Modules.Settings/Containers/qv_settings_container.h"

#include <nlohmann/json.hpp>

#include "QV.Core/Values/json_fields.h"

namespace QV::Modules::Settings {

void from_json(const nlohmann::ordered_json& json, QVSettingContainer& entry) { QV::Core::ReadContainerBase(json, entry); }

void from_json(const nlohmann::ordered_json& json, QVSettingsContainer& group) {
    QV::Core::ReadContainerBase(json, group);
    QV::Core::ReadField(json, "Settings", group.Settings);
}

}  // namespace QV::Modules::Settings
