/*
 * Stands between callers that hold designer keys and a model that takes platform ids. Initialize
 * must run first, since it loads the asset and sets the model. Connect subscribes to the model's
 * state reports; these set connected_, which gates the other queries and commands defined here.
 * Calls with a key then resolve it and stop at an empty id, while results return through the
 * model's signals and are emitted again on the controller's own.
 */
#include "QV.Modules.GameCenter/Controller/game_center_controller.h"

#include "QV.Core/Modules/qv_modules_utils.h"
#include "QV.Modules.GameCenter/Model/default_game_center_model.h"

namespace QV::Modules::GameCenter {

void GameCenterController::Inject(engine::Injector& in) {
    // Deferred until injection is done; model_ is null before that, so calls that reach the model
    // must come later.
    in.PostInject([this] { Initialize(); });
}

void GameCenterController::Initialize() {
    connectionState_ = GameCenterConnectionStates::Unknown;
    module_ = QV::Core::QVModulesUtils::LoadModule<GameCenterModule>();
    model_ = QV::Core::QVModulesUtils::ModelOrDefault<IGameCenterModel, DefaultGameCenterModel>(module_.get(), "game-service");
    model_->Initialize();
    // The relays are kept in members because a subscription ends with its Connection.
    scoresRelay_ = model_->OnLeaderboardScoresLoaded().Connect(
        [this](const QVGCLeaderboard& leaderboard) { onLeaderboardScoresLoaded_.Emit(leaderboard); });
    friendsRelay_ = model_->OnFriendsLoaded().Connect(
        [this](const std::vector<QVGCUser>& friends) { onFriendsLoaded_.Emit(friends); });
}

void GameCenterController::Connect() {
    // Set before the model is called, so a report made inside its Connect replaces Connecting
    // instead of being overwritten by it.
    connectionState_ = GameCenterConnectionStates::Connecting;
    // Subscribing before model_->Connect() catches an immediate report. A repeated Connect finds
    // the live subscription and adds no second handler, which would emit each report twice.
    if (!stateReports_.Connected()) {
        stateReports_ = model_->OnConnectionStateChanged().Connect(
            [this](GameCenterConnectionStates state) { Model_OnConnectionStateChanged(state); });
    }
    model_->Connect();
}

void GameCenterController::Model_OnConnectionStateChanged(GameCenterConnectionStates state) {
    switch (state) {
        case GameCenterConnectionStates::Connected: connected_ = true; break;
        case GameCenterConnectionStates::Connecting:
        case GameCenterConnectionStates::Disconnected:
        case GameCenterConnectionStates::Unknown: connected_ = false; break;
    }
    // Both fields are updated before listeners run, so a listener that submits a score on
    // Connected already passes the gate.
    connectionState_ = state;
    onConnectionStateChanged_.Emit(state);
}

// An empty string covers a missing asset, an unknown key and an entry without an id for this
// platform, so callers need one test.
std::string GameCenterController::AchievementId(const QVAchievement& achievement) const {
    return module_ ? module_->GetAchievementId(achievement) : std::string();
}

std::string GameCenterController::LeaderboardId(const QVLeaderboard& leaderboard) const {
    return module_ ? module_->GetLeaderboardId(leaderboard) : std::string();
}

bool GameCenterController::AchievementCompleted(const QVAchievement& achievement) const {
    if (!connected_) return false;
    const std::string id = AchievementId(achievement);
    return !id.empty() && model_->AchievementCompleted(id);
}

float GameCenterController::AchievementProgress(const QVAchievement& achievement) const {
    if (!connected_) return 0;
    const std::string id = AchievementId(achievement);
    // An unresolved key gives 0, which a caller cannot tell from an achievement not yet begun.
    return id.empty() ? 0 : model_->AchievementProgress(id);
}

void GameCenterController::ShowAchievements() {
    if (connected_) model_->ShowAchievements();
}

void GameCenterController::SubmitScore(const QVLeaderboard& leaderboard, std::int64_t value) {
    if (!connected_) return;
    if (const std::string id = LeaderboardId(leaderboard); !id.empty()) model_->SubmitScore(id, value);
}

void GameCenterController::SubmitAchievement(const QVAchievement& achievement, float progress) {
    if (!connected_) return;
    if (const std::string id = AchievementId(achievement); !id.empty()) model_->SubmitAchievement(id, progress);
}

void GameCenterController::LoadFriends() {
    if (connected_) model_->LoadFriends();
}

void GameCenterController::LoadLeaderboardScores(const QVLeaderboard& leaderboard, QVGCTimeScope timeScope,
                                                 QVGCUserScope userScope) {
    if (!connected_) return;
    if (const std::string id = LeaderboardId(leaderboard); !id.empty()) model_->LoadLeaderboardScores(id, timeScope, userScope);
}

void GameCenterController::ResetAchievements() {
    if (connected_) model_->ResetAchievements();
}

}  // namespace QV::Modules::GameCenter
