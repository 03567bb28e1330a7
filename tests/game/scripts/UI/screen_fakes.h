/*
 * Completion is held by achievement name in one set that the queries read and a submission may
 * extend, so code that submits and asks again sees its own effect.
 */
#pragma once
// Recording stand-ins for the services the screens around a run talk to: the game services
// (achievements reported completed, what was submitted) and the settings (an in-memory store).

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "QV.Modules.GameCenter/Controller/game_center_interfaces.h"

namespace MX::Scripts::testing {

// Submitting an achievement completes it when `completeOnSubmit` (a connected service).
struct FakeGameCenter final : QV::Modules::GameCenter::IGameCenterData, QV::Modules::GameCenter::IGameCenterCommand {
    using QVAchievement = QV::Modules::GameCenter::QVAchievement;
    std::set<std::string> completed;
    std::vector<std::string> submitted;
    // Board name and value of each submitted score, in call order.
    std::vector<std::pair<std::string, std::int64_t>> scores;
    // Set to false to model a service that takes a submission but does not report it as completed
    // afterwards.
    bool completeOnSubmit = true;

    std::shared_ptr<const QV::Modules::GameCenter::GameCenterModule> Module() const override { return nullptr; }
    QV::Modules::GameCenter::GameCenterConnectionStates ConnectionState() const override {
        return QV::Modules::GameCenter::GameCenterConnectionStates::Connected;
    }
    bool AchievementCompleted(const QVAchievement& a) const override { return completed.count(a.Name()) > 0; }
    // Derived from the same set, so progress is either 100 or 0 and cannot disagree with
    // AchievementCompleted.
    float AchievementProgress(const QVAchievement& a) const override { return AchievementCompleted(a) ? 100.0f : 0.0f; }
    std::optional<QV::Modules::GameCenter::QVGCLocalUser> LocalUser() const override { return std::nullopt; }

    void Connect() override {}
    void ShowLeaderboards() override {}
    void ShowAchievements() override {}
    void SubmitScore(const QV::Modules::GameCenter::QVLeaderboard& board, std::int64_t value) override {
        scores.emplace_back(board.Name(), value);
    }
    void SubmitAchievement(const QVAchievement& a, float progress) override {
        // Partial progress leaves no trace, neither in the list nor in the set.
        if (progress != 100.0f) return;
        submitted.push_back(a.Name());
        // A second submission of the same name appears twice in submitted but once in completed.
        if (completeOnSubmit) completed.insert(a.Name());
    }
    void LoadFriends() override {}
    void LoadLeaderboardScores(const QV::Modules::GameCenter::QVLeaderboard&, QV::Modules::GameCenter::QVGCTimeScope,
                               QV::Modules::GameCenter::QVGCUserScope) override {}
    void ResetAchievements() override {}
};

}  // namespace MX::Scripts::testing
