#pragma once
// The two phones' game services (leaderboards and achievements) the native layer reaches. Ids
// are the service's own texts. Connection and authentication results arrive on the main thread.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/signal.h"

namespace engine::native {

// An achievement as the phone service of the first kind lists it.
struct AchievementRecord {
    std::string id;
    int state = 2;  // 0 unlocked, 1 revealed, 2 hidden
};
inline constexpr int kAchievementUnlocked = 0;

class IAndroidGamesService {
public:
    virtual ~IAndroidGamesService() = default;
    // True for a successful connection.
    virtual engine::Signal<bool>& OnConnectionResult() = 0;
    virtual void Connect() = 0;
    // Makes the player's achievement records available to GetAchievement.
    virtual void LoadAchievements() = 0;
    virtual std::optional<AchievementRecord> GetAchievement(const std::string& id) const = 0;
    virtual void ShowLeaderboards() = 0;
    virtual void ShowAchievements() = 0;
    virtual void SubmitScore(const std::string& leaderboardId, std::int64_t value, const std::string& tag) = 0;
    virtual void UnlockAchievement(const std::string& id) = 0;
    virtual void ResetAchievements() = 0;
};

class IIosGameService {
public:
    virtual ~IIosGameService() = default;
    // True for a successful authentication.
    virtual engine::Signal<bool>& OnAuthFinished() = 0;
    // Starts the service; its authentication result arrives through OnAuthFinished.
    virtual void Init() = 0;
    // Stored progress in percent; 0 for an unknown id.
    virtual float AchievementProgress(const std::string& id) const = 0;
    virtual void ShowLeaderboards() = 0;
    virtual void ShowAchievements() = 0;
    virtual void ReportScore(std::int64_t value, const std::string& leaderboardId, std::int64_t context) = 0;
    virtual void SubmitAchievement(float percent, const std::string& id, bool showCompletionBanner) = 0;
    virtual void ResetAchievements() = 0;
};

}  // namespace engine::native
