/*
 * Fills achievement and leaderboard entries from the module asset's JSON, the shared container
 * part first and then the fields of each kind.
 */
#include "QV.Modules.GameCenter/Containers/game_center_containers.h"

#include <nlohmann/json.hpp>

#include "QV.Core/Values/json_fields.h"

namespace QV::Modules::GameCenter {

void from_json(const nlohmann::ordered_json& json, AchievementContainer& entry) {
    // Name, which GameCenterModule compares with the designer key, is inherited from
    // QVContainerBase, not declared in the entry.
    QV::Core::ReadContainerBase(json, entry);
    QV::Core::ReadField(json, "Title", entry.Title);
    QV::Core::ReadField(json, "Description", entry.Description);
    QV::Core::ReadField(json, "AchievementIDs", entry.AchievementIDs);
}

void from_json(const nlohmann::ordered_json& json, LeaderboardContainer& entry) {
    QV::Core::ReadContainerBase(json, entry);
    QV::Core::ReadField(json, "LeaderboardIDs", entry.LeaderboardIDs);
}

}  // namespace QV::Modules::GameCenter
