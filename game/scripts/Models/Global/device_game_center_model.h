#pragma once
// What the phones' game-service models share: the connection flag set from the service's
// result (reported as Connected or Disconnected), completion read as progress within 0.0001 of
// 100, no local user, and no loading of scores or friends.

#include <cmath>

#include "QV.Modules.GameCenter/Model/i_game_center_model.h"
#include "engine/core/reflected.h"

namespace MX::Scripts::Models::Global {

class DeviceGameCenterModel : public engine::Reflected, public QV::Modules::GameCenter::GameCenterModelEvents {
public:
    using QVGCLocalUser = QV::Modules::GameCenter::QVGCLocalUser;
    using QVGCTimeScope = QV::Modules::GameCenter::QVGCTimeScope;
    using QVGCUserScope = QV::Modules::GameCenter::QVGCUserScope;
    using States = QV::Modules::GameCenter::GameCenterConnectionStates;

    bool GameCenterConnected() const override { return gameCenterConnected_; }
    bool AchievementCompleted(const std::string& id) const override {
        return std::abs(AchievementProgress(id) - 100.0f) < 0.0001f;
    }
    std::optional<QVGCLocalUser> LocalUser() const override { return std::nullopt; }
    void LoadFriends() override {}
    void LoadLeaderboardScores(const std::string&, QVGCTimeScope, QVGCUserScope) override {}

protected:
    void ReportResult(bool success) {
        gameCenterConnected_ = success;
        OnConnectionStateChanged().Emit(success ? States::Connected : States::Disconnected);
    }

private:
    bool gameCenterConnected_ = false;
};

}  // namespace MX::Scripts::Models::Global
