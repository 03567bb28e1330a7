#pragma once
// The game-service model over the native layer's game service of the second phone kind. It
// takes platform ids; Connect initialises the service and reports Connecting, and the
// authentication result arrives later (Connected or Disconnected). Progress is the service's
// stored percent.

#include "game/scripts/Models/Global/device_game_center_model.h"

namespace engine::native {
class IIosGameService;
}

namespace MX::Scripts::Models::iOS {

class GameCenterModel_iOS final : public Global::DeviceGameCenterModel {
public:
    static constexpr const char* kFullTypeName = "MX.Scripts.Models.iOS.GameCenterModel_iOS";

    float AchievementProgress(const std::string& id) const override;
    void Initialize() override;
    void Connect() override;
    void ShowLeaderboards() override;
    void ShowAchievements() override;
    void SubmitScore(const std::string& id, std::int64_t value) override;
    void SubmitAchievement(const std::string& id, float progress) override;
    void ResetAchievements() override;

private:
    static engine::native::IIosGameService& Service();

    engine::Connection authFinished_;
};

}  // namespace MX::Scripts::Models::iOS
