#pragma once
// The leaderboard and achievement services' records: connection states, scopes, users, scores
// and loaded leaderboards (numbers as the platforms' social interfaces give them).

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace QV::Modules::GameCenter {

enum class GameCenterConnectionStates { Connected = 0, Connecting = 1, Disconnected = 2, Unknown = 3 };
enum class QVGCTimeScope { Today = 0, Week = 1, AllTime = 2 };
enum class QVGCUserScope { Global = 0, FriendsOnly = 1 };
enum class QVGCUserState { Online = 0, OnlineAndAway = 1, OnlineAndBusy = 2, Offline = 3, Playing = 4 };
enum class QVGCGender { Male = 0, Female = 1, Unknown = 2 };

struct QVGCUser {
    std::string UserId;
    std::string Name;
    bool IsFriend = false;
    QVGCUserState State = QVGCUserState::Offline;
};

struct QVGCLocalUser : QVGCUser {
    bool IsAuthenticated = false;
    std::vector<QVGCUser> Friends;
    std::int32_t Age = 0;
    QVGCGender Gender = QVGCGender::Unknown;
};

struct QVGCScore {
    std::string LeaderboardId;
    std::int32_t Rank = 0;
    std::int64_t Score = 0;
    std::string FormattedScore;
    std::chrono::system_clock::time_point Date = std::chrono::system_clock::now();
    QVGCTimeScope TimeScope = QVGCTimeScope::AllTime;
    QVGCUserScope UserScope = QVGCUserScope::Global;
    std::optional<QVGCUser> Player;
};

struct QVGCLeaderboard {
    std::string Id;
    std::optional<QVGCLocalUser> LocalUser;
    std::string Title;
    QVGCTimeScope TimeScope = QVGCTimeScope::AllTime;
    QVGCUserScope UserScope = QVGCUserScope::Global;
    std::vector<QVGCScore> Scores;

    // The first score of the player with exactly this id; nullptr when there is none.
    const QVGCScore* GetScoreByPlayerId(const std::string& userId) const;
    // The scores with both scopes, in stored order.
    std::vector<QVGCScore> LoadScores(QVGCTimeScope timeScope, QVGCUserScope userScope) const;
    // The first score of that rank with both scopes; nullptr when there is none.
    const QVGCScore* GetScore(std::int32_t rank, QVGCTimeScope timeScope, QVGCUserScope userScope) const;
};

}  // namespace QV::Modules::GameCenter
