/*
 * Gives the inert model a fixed offline local user and an immediate empty reply to score requests.
 */
#include "QV.Modules.GameCenter/Model/default_game_center_model.h"

namespace QV::Modules::GameCenter {

void DefaultGameCenterModel::Initialize() {
    QVGCLocalUser user;
    user.UserId = "00000000";
    user.Name = "Default";
    user.IsFriend = false;
    user.State = QVGCUserState::Offline;
    user.IsAuthenticated = false;
    user.Friends = friends_;
    user.Age = 99;
    user.Gender = QVGCGender::Unknown;
    localUser_ = std::move(user);
}

void DefaultGameCenterModel::LoadLeaderboardScores(const std::string&, QVGCTimeScope, QVGCUserScope) {
    // Listeners run before this call returns, so they must be connected beforehand to see the
    // reply.
    OnLeaderboardScoresLoaded().Emit(QVGCLeaderboard{});
}

}  // namespace QV::Modules::GameCenter
