#pragma once
// The leaderboard and achievement service. Created by the container; its start (after
// injection) loads "GameCenterModule", makes the model the asset picks for the running
// platform (the inert default model when it cannot) and relays the model's loaded scores and
// friends to its own listeners.

#include <memory>

#include "QV.Modules.GameCenter/Controller/game_center_interfaces.h"
#include "QV.Modules.GameCenter/Module/game_center_module.h"
#include "engine/di/injectable.h"

namespace QV::Modules::GameCenter {

class GameCenterController final : public IGameCenterData,
                                   public IGameCenterCommand,
                                   public IGameCenterListener,
                                   public engine::Injectable {
public:
    void Inject(engine::Injector& in) override;
    void Initialize();

    std::shared_ptr<const GameCenterModule> Module() const override { return module_; }
    GameCenterConnectionStates ConnectionState() const override { return connectionState_; }
    bool AchievementCompleted(const QVAchievement& achievement) const override;
    float AchievementProgress(const QVAchievement& achievement) const override;
    std::optional<QVGCLocalUser> LocalUser() const override { return model_->LocalUser(); }
    const std::shared_ptr<IGameCenterModel>& Model() const { return model_; }

    // Subscribes to the model's state reports once, however often it is called.
    void Connect() override;
    void ShowLeaderboards() override { model_->ShowLeaderboards(); }
    void ShowAchievements() override;
    void SubmitScore(const QVLeaderboard& leaderboard, std::int64_t value) override;
    void SubmitAchievement(const QVAchievement& achievement, float progress) override;
    void LoadFriends() override;
    void LoadLeaderboardScores(const QVLeaderboard& leaderboard, QVGCTimeScope timeScope, QVGCUserScope userScope) override;
    void ResetAchievements() override;

    ConnectionStateSignal& OnConnectionStateChanged() override { return onConnectionStateChanged_; }
    LeaderboardSignal& OnLeaderboardScoresLoaded() override { return onLeaderboardScoresLoaded_; }
    FriendsSignal& OnFriendsLoaded() override { return onFriendsLoaded_; }

private:
    void Model_OnConnectionStateChanged(GameCenterConnectionStates state);
    std::string AchievementId(const QVAchievement& achievement) const;
    std::string LeaderboardId(const QVLeaderboard& leaderboard) const;

    std::shared_ptr<const GameCenterModule> module_;
    GameCenterConnectionStates connectionState_ = GameCenterConnectionStates::Unknown;
    std::shared_ptr<IGameCenterModel> model_;
    bool connected_ = false;
    ConnectionStateSignal onConnectionStateChanged_;
    LeaderboardSignal onLeaderboardScoresLoaded_;
    FriendsSignal onFriendsLoaded_;
    engine::Connection scoresRelay_;
    engine::Connection friendsRelay_;
    engine::Connection stateReports_;
};

}  // namespace QV::Modules::GameCenter
