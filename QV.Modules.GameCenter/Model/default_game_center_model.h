#pragma once
// The inert game-service model, used wherever the module asset names no other: it never
// reports a connection state, so the service stays Connecting after Connect and every gated
// operation stays a no-op. Its local user is "Default" (from Initialize on).

#include "QV.Modules.GameCenter/Model/i_game_center_model.h"
#include "engine/core/reflected.h"

namespace QV::Modules::GameCenter {

class DefaultGameCenterModel final : public engine::Reflected, public GameCenterModelEvents {
public:
    static constexpr const char* kFullTypeName = "QV.Modules.GameCenter.DefaultGameCenterModel";

    bool GameCenterConnected() const override { return true; }
    bool AchievementCompleted(const std::string&) const override { return false; }
    float AchievementProgress(const std::string&) const override { return 0; }
    std::optional<QVGCLocalUser> LocalUser() const override { return localUser_; }

    void Initialize() override;
    void Connect() override {}
    void ShowLeaderboards() override {}
    void ShowAchievements() override {}
    void SubmitScore(const std::string&, std::int64_t) override {}
    void SubmitAchievement(const std::string&, float) override {}
    void LoadFriends() override {}
    // Raises OnLeaderboardScoresLoaded at once with an empty leaderboard, whatever is asked.
    void LoadLeaderboardScores(const std::string& id, QVGCTimeScope timeScope, QVGCUserScope userScope) override;
    void ResetAchievements() override {}

private:
    std::vector<QVGCUser> friends_;
    std::optional<QVGCLocalUser> localUser_;
};

}  // namespace QV::Modules::GameCenter
