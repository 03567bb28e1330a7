#pragma once
// The leaderboard and achievement module's asset ("GameCenterModule" in the resources): the
// leaderboards and achievements with their per-platform ids, and the model entries.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "QV.Core/Modules/qv_module_base.h"
#include "QV.Modules.GameCenter/Containers/game_center_containers.h"
#include "QV.Modules.GameCenter/Model/i_game_center_model.h"
#include "QV.Modules.GameCenter/Types/qv_achievement.h"
#include "QV.Modules.GameCenter/Types/qv_leaderboard.h"

namespace QV::Modules::GameCenter {

struct GameCenterModule : QV::Core::QVModuleBase, QV::Core::IQVModelsInfo<IGameCenterModel> {
    std::vector<LeaderboardContainer> Leaderboards;
    std::vector<AchievementContainer> Achievements;
    std::vector<QV::Core::QVModelContainer> modelsContainers;

    const std::vector<QV::Core::QVModelContainer>& ModelsContainers() const override { return modelsContainers; }
    // A new model of the first entry fitting the running platform; a new
    // DefaultGameCenterModel when none fits or that entry names no type. A named type that is
    // no game-service model raises std::bad_cast.
    std::shared_ptr<IGameCenterModel> GetModel() const override;

    // The running platform's id of the first entry named like the key; empty when there is no
    // such entry or it lists no id for this platform.
    std::string GetAchievementId(const QVAchievement& achievement) const;
    std::string GetLeaderboardId(const QVLeaderboard& leaderboard) const;
};

void from_json(const nlohmann::ordered_json& json, GameCenterModule& module);

}  // namespace QV::Modules::GameCenter
