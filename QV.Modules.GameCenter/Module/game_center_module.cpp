/*
 * Reads the module asset and answers from it which model to create and which platform id belongs
 * to a designer key. Both id getters share PlatformId, passing the list to search and the member
 * that holds the ids.
 */
#include "QV.Modules.GameCenter/Module/game_center_module.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "QV.Core/Modules/qv_modules_utils.h"
#include "QV.Core/Values/json_fields.h"
#include "QV.Modules.GameCenter/Model/default_game_center_model.h"

namespace QV::Modules::GameCenter {
namespace {

// The first entry with the name decides. If two entries are called "B" and the first has no id for
// this platform, the result is empty and the second is not tried.
template <typename Entry>
std::string PlatformId(const std::vector<Entry>& entries, const std::string& name,
                       QV::Core::QVPlatforms Entry::*ids) {
    // Without this test an empty name would match an entry that was left unnamed.
    if (name.empty()) return {};
    const auto found = std::ranges::find(entries, name, &Entry::Name);
    if (found == entries.end()) return {};
    return ((*found).*ids).Id().value_or(std::string());
}

}  // namespace

std::shared_ptr<IGameCenterModel> GameCenterModule::GetModel() const {
    return QV::Core::QVModulesUtils::ChooseModel<IGameCenterModel, DefaultGameCenterModel>(
        modelsContainers, QV::Core::UnnamedModelRule::UseDefaultModel, "GameCenter");
}

std::string GameCenterModule::GetAchievementId(const QVAchievement& achievement) const {
    return PlatformId(Achievements, achievement.Name(), &AchievementContainer::AchievementIDs);
}

std::string GameCenterModule::GetLeaderboardId(const QVLeaderboard& leaderboard) const {
    return PlatformId(Leaderboards, leaderboard.Name(), &LeaderboardContainer::LeaderboardIDs);
}

void from_json(const nlohmann::ordered_json& json, GameCenterModule& module) {
    QV::Core::ReadField(json, "Leaderboards", module.Leaderboards);
    QV::Core::ReadField(json, "Achievements", module.Achievements);
    QV::Core::ReadField(json, "modelsContainers", module.modelsContainers);
}

}  // namespace QV::Modules::GameCenter
