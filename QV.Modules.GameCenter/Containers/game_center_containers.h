#pragma once
// The module asset's entries: achievements and leaderboards, each with its per-platform ids.
// Title and Description are for designers; the code never reads them.

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "QV.Core/Modules/qv_module_base.h"
#include "QV.Core/Modules/qv_platforms.h"

namespace QV::Modules::GameCenter {

struct AchievementContainer : QV::Core::QVContainerBase {
    std::string Title;
    std::string Description;
    QV::Core::QVPlatforms AchievementIDs;
};

struct LeaderboardContainer : QV::Core::QVContainerBase {
    QV::Core::QVPlatforms LeaderboardIDs;
};

void from_json(const nlohmann::ordered_json& json, AchievementContainer& entry);
void from_json(const nlohmann::ordered_json& json, LeaderboardContainer& entry);

}  // namespace QV::Modules::GameCenter
