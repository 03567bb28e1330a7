/*
 * Reads the theme colours into an existing record, so an asset that gives only "NightColor" keeps
 * the white day background and an empty PlayerColors list.
 */
#include "game/scripts/Data/themes_settings_data.h"

#include <nlohmann/json.hpp>

#include "QV.Core/Values/json_fields.h"
#include "engine/resources/value_json.h"

namespace MX::Scripts::Data {

void from_json(const nlohmann::ordered_json& json, ThemesSettingsData& data) {
    using QV::Core::ReadField;
    ReadField(json, "DayColor", data.DayColor);
    ReadField(json, "NightColor", data.NightColor);
    ReadField(json, "PlayerColors", data.PlayerColors);
}

}  // namespace MX::Scripts::Data
