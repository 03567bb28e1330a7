#pragma once
// The designer's theme colours ("ThemesSettingsData"): the day and night backgrounds and the
// colours the player's body may take. Read-only at run time.

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/color.h"

namespace MX::Scripts::Data {

struct ThemesSettingsData {
    engine::Color DayColor = engine::Color::White();
    engine::Color NightColor = engine::Color::Black();
    std::vector<engine::Color> PlayerColors;
};

// Absent members keep their defaults.
void from_json(const nlohmann::ordered_json& json, ThemesSettingsData& data);

}  // namespace MX::Scripts::Data
