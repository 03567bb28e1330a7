#pragma once
// What the leaderboard and achievement service offers: queries (IGameCenterData), operations
// (IGameCenterCommand) and events (IGameCenterListener). Callers name leaderboards and
// achievements by designer key; the service turns a key into the running platform's id,
// checks the connection and hands the call to its model. A key without an entry or without an
// id for this platform, or a service that is not connected, makes commands do nothing and
// queries answer false / 0; nothing is raised or logged. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "QV.Modules.GameCenter/Model/i_game_center_model.h"
#include "QV.Modules.GameCenter/Types/qv_achievement.h"
#include "QV.Modules.GameCenter/Types/qv_leaderboard.h"

namespace QV::Modules::GameCenter {

struct GameCenterModule;

class IGameCenterData {
public:
    virtual ~IGameCenterData() = default;
    // nullptr when the asset is missing from the resources.
    virtual std::shared_ptr<const GameCenterModule> Module() const = 0;
    // Unknown until Connect, Connecting from Connect until the model reports, then its report.
    virtual GameCenterConnectionStates ConnectionState() const = 0;
    virtual bool AchievementCompleted(const QVAchievement& achievement) const = 0;
    virtual float AchievementProgress(const QVAchievement& achievement) const = 0;
    // The model's, connected or not.
    virtual std::optional<QVGCLocalUser> LocalUser() const = 0;
};

class IGameCenterCommand {
public:
    virtual ~IGameCenterCommand() = default;
    virtual void Connect() = 0;
    // Reaches the model even before a connection.
    virtual void ShowLeaderboards() = 0;
    virtual void ShowAchievements() = 0;
    virtual void SubmitScore(const QVLeaderboard& leaderboard, std::int64_t value) = 0;
    // `progress` in percent; the game passes 100.
    virtual void SubmitAchievement(const QVAchievement& achievement, float progress) = 0;
    virtual void LoadFriends() = 0;
    virtual void LoadLeaderboardScores(const QVLeaderboard& leaderboard, QVGCTimeScope timeScope, QVGCUserScope userScope) = 0;
    virtual void ResetAchievements() = 0;
};

// Each list starts empty; a subscription ends with its Connection.
class IGameCenterListener {
public:
    virtual ~IGameCenterListener() = default;
    virtual ConnectionStateSignal& OnConnectionStateChanged() = 0;
    virtual LeaderboardSignal& OnLeaderboardScoresLoaded() = 0;
    virtual FriendsSignal& OnFriendsLoaded() = 0;
};

}  // namespace QV::Modules::GameCenter
