#pragma once
// The game-service model over the native layer's games service of the first phone kind (on
// the desktop, the local game-services file). It takes platform ids; Connect reports
// Connecting at once and the service's result later (Connected, then the achievements are
// loaded; or Disconnected). An achievement's progress is 100 when the service lists it
// unlocked, else 0; submitting any progress unlocks it. The local user stays none, and loading
// scores or friends raises nothing.

#include "QV.Modules.GameCenter/Model/i_game_center_model.h"
#include "engine/core/reflected.h"

namespace engine::native {
class IAndroidGamesService;
}

namespace MX::Scripts::Models::Android {

using QV::Modules::GameCenter::GameCenterConnectionStates;
using QV::Modules::GameCenter::GameCenterModelEvents;
using QV::Modules::GameCenter::QVGCLocalUser;
using QV::Modules::GameCenter::QVGCTimeScope;
using QV::Modules::GameCenter::QVGCUserScope;

class GameCenterModel_Android final : public engine::Reflected, public GameCenterModelEvents {
public:
    static constexpr const char* kFullTypeName = "MX.Scripts.Models.Android.GameCenterModel_Android";

    bool GameCenterConnected() const override { return gameCenterConnected_; }
    bool AchievementCompleted(const std::string& id) const override;
    float AchievementProgress(const std::string& id) const override;
    std::optional<QVGCLocalUser> LocalUser() const override { return std::nullopt; }

    // Subscribes to the service's connection results (until the model is destroyed).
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
    static engine::native::IAndroidGamesService& Service();
    void ActionConnectionResultReceived(bool success);

    bool gameCenterConnected_ = false;
    engine::Connection connectionResult_;
};

}  // namespace MX::Scripts::Models::Android
