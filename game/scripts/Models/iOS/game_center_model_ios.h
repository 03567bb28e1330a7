#pragma once
// The game-service model over the native layer's game service of the second phone kind. It
// takes platform ids; Connect initialises the service and reports Connecting, and the
// authentication result arrives later (Connected or Disconnected). Progress is the service's
// stored percent; an achievement counts as completed within 0.0001 of 100. The local user
// stays none, and loading scores or friends raises nothing.

#include "QV.Modules.GameCenter/Model/i_game_center_model.h"
#include "engine/core/reflected.h"

namespace engine::native {
class IIosGameService;
}

namespace MX::Scripts::Models::iOS {

using QV::Modules::GameCenter::GameCenterConnectionStates;
using QV::Modules::GameCenter::GameCenterModelEvents;
using QV::Modules::GameCenter::QVGCLocalUser;
using QV::Modules::GameCenter::QVGCTimeScope;
using QV::Modules::GameCenter::QVGCUserScope;

class GameCenterModel_iOS final : public engine::Reflected, public GameCenterModelEvents {
public:
    static constexpr const char* kFullTypeName = "MX.Scripts.Models.iOS.GameCenterModel_iOS";

    bool GameCenterConnected() const override { return gameCenterConnected_; }
    bool AchievementCompleted(const std::string& id) const override;
    float AchievementProgress(const std::string& id) const override;
    std::optional<QVGCLocalUser> LocalUser() const override { return std::nullopt; }

    void Initialize() override;
    void Connect() override;
    void ShowLeaderboards() override;
    void ShowAchievements() override;
    void SubmitScore(const std::string& id, std::int64_t value) override;
    void SubmitAchievement(const std::string& id, float progress) override;
    void LoadFriends() override {}
    void LoadLeaderboardScores(const std::string&, QVGCTimeScope, QVGCUserScope) override {}
    void ResetAchievements() override;

private:
    static engine::native::IIosGameService& Service();
    void OnAuthFinished(bool success);

    bool gameCenterConnected_ = false;
    engine::Connection authFinished_;
};

}  // namespace MX::Scripts::Models::iOS
