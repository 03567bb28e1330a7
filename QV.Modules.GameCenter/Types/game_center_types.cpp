/*
 * Searches the scores a leaderboard already holds and requests nothing from a platform. The
 * single-score lookups return pointers into Scores, valid while the leaderboard lives and that
 * vector is unchanged; LoadScores returns copies.
 */
#include "QV.Modules.GameCenter/Types/game_center_types.h"

#include <algorithm>

namespace QV::Modules::GameCenter {

const QVGCScore* QVGCLeaderboard::GetScoreByPlayerId(const std::string& userId) const {
    // Player is optional, so a score without one is passed over before its id is read.
    const auto found = std::ranges::find_if(Scores, [&](const QVGCScore& s) { return s.Player && s.Player->UserId == userId; });
    return found == Scores.end() ? nullptr : &*found;
}

std::vector<QVGCScore> QVGCLeaderboard::LoadScores(QVGCTimeScope timeScope, QVGCUserScope userScope) const {
    std::vector<QVGCScore> scores;
    std::ranges::copy_if(Scores, std::back_inserter(scores),
                         [&](const QVGCScore& s) { return s.TimeScope == timeScope && s.UserScope == userScope; });
    return scores;
}

// Rank alone may repeat: rank 1 can occur under Today and again under AllTime, so the scopes must
// match too.
const QVGCScore* QVGCLeaderboard::GetScore(std::int32_t rank, QVGCTimeScope timeScope, QVGCUserScope userScope) const {
    const auto found = std::ranges::find_if(Scores, [&](const QVGCScore& s) {
        return s.Rank == rank && s.TimeScope == timeScope && s.UserScope == userScope;
    });
    return found == Scores.end() ? nullptr : &*found;
}

}  // namespace QV::Modules::GameCenter
