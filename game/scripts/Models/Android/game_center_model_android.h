#pragma once
// The game-service model over the native layer's games service of the first phone kind (on
// the desktop, the local game-services file). It takes platform ids; Connect reports
// Connecting at once and the service's result later (Connected, then the achievements are
// loaded; or Disconnected). An achievement's progress is 100 when the service lists it
// unlocked, else 0; submitting any progress unlocks it.

#include "game/scripts/Models/Global/device_game_center_model.h"

namespace engine::native {
class IAndroidGamesService;
}

namespace MX::Scripts::Models::Android {

class GameCenterModel_Android final : public Global::DeviceGameCenterModel {
public:
    static constexpr const char* kFullTypeName = "MX.Scripts.Models.Android.GameCenterModel_Android";

    float AchievementProgress(const std::string& id) const override;
    // Subscribes to the service's connection results (until the model is destroyed).
    void Initialize() override;
    void Connect() override;
    void ShowLeaderboards() override;
    void ShowAchievements() override;
    void SubmitScore(const std::string& id, std::int64_t value) override;
    void SubmitAchievement(const std::string& id, float progress) override;
    void ResetAchievements() override;

private:
    static engine::native::IAndroidGamesService& Service();
    void ActionConnectionResultReceived(bool success);

    engine::Connection connectionResult_;
};

}  // namespace MX::Scripts::Models::Android
