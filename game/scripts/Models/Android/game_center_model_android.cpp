/*
 * Forwards game-service calls to the native Android games service, which is looked up anew for
 * each call. Initialize has to run before Connect, or the connection result never reaches this
 * model and the connected flag stays false.
 */
#include "game/scripts/Models/Android/game_center_model_android.h"

#include "engine/native/native_services.h"

namespace MX::Scripts::Models::Android {

engine::native::IAndroidGamesService& GameCenterModel_Android::Service() {
    return engine::native::NativeServices::Current().AndroidGames();
}

void GameCenterModel_Android::Initialize() {
    // The lambda holds a bare this, so the subscription must not outlive the model; the member
    // connection ties the two together.
    connectionResult_ = Service().OnConnectionResult().Connect([this](bool success) { ActionConnectionResultReceived(success); });
}

void GameCenterModel_Android::Connect() {
    Service().Connect();
    OnConnectionStateChanged().Emit(States::Connecting);
}

void GameCenterModel_Android::ActionConnectionResultReceived(bool success) {
    // Sets the connected flag and reports it before the achievements are requested.
    ReportResult(success);
    if (success) Service().LoadAchievements();
}

float GameCenterModel_Android::AchievementProgress(const std::string& id) const {
    // An id without a record reads as 0, just like a locked achievement.
    const auto record = Service().GetAchievement(id);
    return record && record->state == engine::native::kAchievementUnlocked ? 100.0f : 0.0f;
}

void GameCenterModel_Android::ShowLeaderboards() { Service().ShowLeaderboards(); }
void GameCenterModel_Android::ShowAchievements() { Service().ShowAchievements(); }
void GameCenterModel_Android::SubmitScore(const std::string& id, std::int64_t value) { Service().SubmitScore(id, value, ""); }
void GameCenterModel_Android::SubmitAchievement(const std::string& id, float) { Service().UnlockAchievement(id); }
void GameCenterModel_Android::ResetAchievements() { Service().ResetAchievements(); }

}  // namespace MX::Scripts::Models::Android
