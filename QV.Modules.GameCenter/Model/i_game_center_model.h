#pragma once
// The replaceable back-end of the leaderboard and achievement service: the platform's game
// service, chosen by the module asset. It takes the platform's own ids (the service has
// resolved the designer keys) and reports connection progress only through
// OnConnectionStateChanged.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "QV.Core/Modules/qv_module_base.h"
#include "QV.Modules.GameCenter/Types/game_center_types.h"
#include "engine/core/signal.h"

namespace QV::Modules::GameCenter {

using ConnectionStateSignal = engine::Signal<GameCenterConnectionStates>;
using LeaderboardSignal = engine::Signal<const QVGCLeaderboard&>;
using FriendsSignal = engine::Signal<const std::vector<QVGCUser>&>;

class IGameCenterModel : public QV::Core::IQVModel {
public:
    virtual bool GameCenterConnected() const = 0;
    virtual bool AchievementCompleted(const std::string& id) const = 0;
    // Percent, 0 to 100.
    virtual float AchievementProgress(const std::string& id) const = 0;
    // None until the platform names one.
    virtual std::optional<QVGCLocalUser> LocalUser() const = 0;

    virtual void Initialize() = 0;
    virtual void Connect() = 0;
    virtual void ShowLeaderboards() = 0;
    virtual void ShowAchievements() = 0;
    virtual void SubmitScore(const std::string& id, std::int64_t value) = 0;
    virtual void SubmitAchievement(const std::string& id, float progress) = 0;
    virtual void LoadFriends() = 0;
    virtual void LoadLeaderboardScores(const std::string& id, QVGCTimeScope timeScope, QVGCUserScope userScope) = 0;
    virtual void ResetAchievements() = 0;

    virtual ConnectionStateSignal& OnConnectionStateChanged() = 0;
    virtual LeaderboardSignal& OnLeaderboardScoresLoaded() = 0;
    virtual FriendsSignal& OnFriendsLoaded() = 0;
};

// The three event lists every model carries.
class GameCenterModelEvents : public IGameCenterModel {
public:
    ConnectionStateSignal& OnConnectionStateChanged() override { return onConnectionStateChanged_; }
    LeaderboardSignal& OnLeaderboardScoresLoaded() override { return onLeaderboardScoresLoaded_; }
    FriendsSignal& OnFriendsLoaded() override { return onFriendsLoaded_; }

private:
    ConnectionStateSignal onConnectionStateChanged_;
    LeaderboardSignal onLeaderboardScoresLoaded_;
    FriendsSignal onFriendsLoaded_;
};

}  // namespace QV::Modules::GameCenter
