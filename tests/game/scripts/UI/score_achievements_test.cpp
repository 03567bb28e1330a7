/*
 * Runs AwardScoreAchievements over a table of scores and earlier completions and compares the
 * submitted names, in order, with the expected list. One fake is both the source of completion
 * state and the receiver of submissions. Each case gets a fresh fake, so nothing sent in one row
 * shows up in the next.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/scripts/UI/score_achievements.h"

namespace MX::Scripts::UI {
namespace {

using QV::Modules::GameCenter::QVAchievement;

struct FakeGameCenter final : QV::Modules::GameCenter::IGameCenterData, QV::Modules::GameCenter::IGameCenterCommand {
    // Filled from the case before the call. SubmitAchievement does not add to it, so a step sent
    // during a call still counts as not completed for the steps after it.
    std::set<std::string> completed;
    std::vector<std::string> submitted;

    std::shared_ptr<const QV::Modules::GameCenter::GameCenterModule> Module() const override { return nullptr; }
    QV::Modules::GameCenter::GameCenterConnectionStates ConnectionState() const override {
        return QV::Modules::GameCenter::GameCenterConnectionStates::Connected;
    }
    bool AchievementCompleted(const QVAchievement& a) const override { return completed.count(a.Name()) > 0; }
    float AchievementProgress(const QVAchievement&) const override { return 0.0f; }
    std::optional<QV::Modules::GameCenter::QVGCLocalUser> LocalUser() const override { return std::nullopt; }

    void Connect() override {}
    void ShowLeaderboards() override {}
    void ShowAchievements() override {}
    void SubmitScore(const QV::Modules::GameCenter::QVLeaderboard&, std::int64_t) override {}
    void SubmitAchievement(const QVAchievement& a, float progress) override {
        // A step has to be sent as fully reached. Any other progress fails the test, though the
        // name is still recorded.
        EXPECT_FLOAT_EQ(progress, 100.0f);
        submitted.push_back(a.Name());
    }
    void LoadFriends() override {}
    void LoadLeaderboardScores(const QV::Modules::GameCenter::QVLeaderboard&, QV::Modules::GameCenter::QVGCTimeScope,
                               QV::Modules::GameCenter::QVGCUserScope) override {}
    void ResetAchievements() override {}
};

Data::GameSettingsData Keys() {
    Data::GameSettingsData keys;
    keys.HuhTooSimpleAchievement = QVAchievement("HuhTooSimple");
    keys.NotBadAchievement = QVAchievement("NotBad");
    keys.HellYeahAchievement = QVAchievement("HellYeah");
    keys.LikeABossAchievement = QVAchievement("LikeABoss");
    keys.WhoIsYourDaddyAchievement = QVAchievement("WhoIsYourDaddy");
    keys.ImYourDaddyAchievement = QVAchievement("ImYourDaddy");
    keys.ImOnTheMicAchievement = QVAchievement("ImOnTheMic");
    keys.ThirtySecondsToMarsAchievement = QVAchievement("ThirtySecondsToMars");
    keys.JustALittleHarderAchievement = QVAchievement("JustALittleHarder");
    keys.FingerMasterAchievement = QVAchievement("FingerMaster");
    return keys;
}

TEST(ScoreAchievements, AScoreEarnsOnlyTheStepsWhosePredecessorsTheServiceReportsCompleted) {
    // The awarded order matters, since whole vectors are compared. At 10000 with NotBad and
    // LikeABoss known, HellYeah and WhoIsYourDaddy are sent, but ImYourDaddy is not, because
    // WhoIsYourDaddy was not yet completed when the service was asked.
    const struct {
        const char* name;
        float score;
        std::set<std::string> completed;
        std::vector<std::string> awarded;
    } cases[] = {
        {"no score yet", 0.0f, {}, {}},
        {"below one in the slowed tutorial", 0.4f, {}, {"HuhTooSimple"}},
        {"already completed is not sent again", 0.4f, {"HuhTooSimple"}, {}},
        {"ten", 10.0f, {}, {"NotBad"}},
        {"120 knowing NotBad", 120.0f, {"NotBad"}, {"HellYeah", "LikeABoss"}},
        {"120 new to the service", 120.0f, {}, {"NotBad"}},
        {"a huge score climbs one known step", 10000.0f, {"NotBad", "LikeABoss"}, {"HellYeah", "WhoIsYourDaddy"}},
        {"the last step",
         9999.0f,
         {"NotBad", "HellYeah", "LikeABoss", "WhoIsYourDaddy", "ImYourDaddy", "ImOnTheMic", "ThirtySecondsToMars",
          "JustALittleHarder"},
         {"FingerMaster"}},
    };
    const Data::GameSettingsData keys = Keys();
    for (const auto& c : cases) {
        FakeGameCenter service;
        service.completed = c.completed;
        // The same object goes in as data and as command, so what is asked and what is sent
        // concern one service.
        AwardScoreAchievements(c.score, keys, service, service);
        EXPECT_EQ(service.submitted, c.awarded) << c.name;
    }
}

}  // namespace
}  // namespace MX::Scripts::UI
