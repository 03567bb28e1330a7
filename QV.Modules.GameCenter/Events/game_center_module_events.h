#pragma once
// The leaderboard module's designer action: "Show Leaderboards", without parameters. The
// parameter record LeaderboardsEventParameters is offered to designers but no action reads it.

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "QV.Core/Actions/qv_module_events_base.h"
#include "QV.Modules.GameCenter/Controller/game_center_interfaces.h"

namespace QV::Modules::GameCenter {

struct LeaderboardsEventParameters {
    QVLeaderboard Leaderboard;
};
void from_json(const nlohmann::ordered_json& json, LeaderboardsEventParameters& parameters);

class GameCenterModuleEvents final : public QV::Core::QVModuleEventsBase {
public:
    static constexpr const char* kFullTypeName = "QV.Modules.GameCenter.GameCenterModuleEvents";

    GameCenterModuleEvents();
    void Inject(engine::Injector& in) override;

    std::shared_ptr<IGameCenterCommand> GameCenterCommand;
};

}  // namespace QV::Modules::GameCenter
