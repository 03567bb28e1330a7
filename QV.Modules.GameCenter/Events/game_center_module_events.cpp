/*
 * Registers the designer action that opens the leaderboards through the injected service, which
 * passes the call to its model without asking for a connection.
 */
#include "QV.Modules.GameCenter/Events/game_center_module_events.h"

#include <nlohmann/json.hpp>

#include "QV.Core/Values/json_fields.h"
#include "engine/di/container.h"

namespace QV::Modules::GameCenter {

void from_json(const nlohmann::ordered_json& json, LeaderboardsEventParameters& parameters) {
    QV::Core::ReadField(json, "Leaderboard", parameters.Leaderboard);
}

GameCenterModuleEvents::GameCenterModuleEvents() {
    // Captures this because GameCenterCommand is filled later, by Inject.
    AddAction("Show Leaderboards", [this] { GameCenterCommand->ShowLeaderboards(); });
}

void GameCenterModuleEvents::Inject(engine::Injector& in) { in.Member(GameCenterCommand); }

}  // namespace QV::Modules::GameCenter
