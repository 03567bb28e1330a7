/*
 * Forwards game-service calls to the native service, looked up anew through Service() on each
 * call, and feeds its authentication result into ReportResult.
 */
#include "game/scripts/Models/iOS/game_center_model_ios.h"

#include "engine/native/native_services.h"

namespace MX::Scripts::Models::iOS {

engine::native::IIosGameService& GameCenterModel_iOS::Service() { return engine::native::NativeServices::Current().IosGames(); }

void GameCenterModel_iOS::Initialize() {
    // Subscribe before Connect runs, or an authentication result could arrive with no handler and
    // leave the state at Connecting.
    authFinished_ = Service().OnAuthFinished().Connect([this](bool success) { ReportResult(success); });
}

void GameCenterModel_iOS::Connect() {
    Service().Init();
    OnConnectionStateChanged().Emit(States::Connecting);
}

float GameCenterModel_iOS::AchievementProgress(const std::string& id) const { return Service().AchievementProgress(id); }

void GameCenterModel_iOS::ShowLeaderboards() { Service().ShowLeaderboards(); }
void GameCenterModel_iOS::ShowAchievements() { Service().ShowAchievements(); }
// The native call takes the score first and the id second, the reverse of this method.
void GameCenterModel_iOS::SubmitScore(const std::string& id, std::int64_t value) { Service().ReportScore(value, id, 0); }
void GameCenterModel_iOS::SubmitAchievement(const std::string& id, float progress) {
    Service().SubmitAchievement(progress, id, true);
}
void GameCenterModel_iOS::ResetAchievements() { Service().ResetAchievements(); }

}  // namespace MX::Scripts::Models::iOS
