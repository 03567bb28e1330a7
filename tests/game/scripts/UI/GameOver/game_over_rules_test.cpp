/*
 * Checks the decisions behind the game over screen as plain functions: the result labels, the
 * rating prompt, the leaderboard value, the best score line and the achievements for games played.
 * Most tests run a table of inputs against expected values. The achievement tests also need a fake
 * service, whose record of completed steps decides what the next call may award.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/scripts/UI/GameOver/game_over_rules.h"
#include "tests/game/scripts/UI/screen_fakes.h"

namespace MX::Scripts::UI {
namespace {

using Game::GameModeTypes;
using QV::Modules::GameCenter::QVAchievement;

// The track matters only in music mode, and a track without a title counts as no track: the labels
// then fall back to the endless look. Whether the run counts as a game depends on the mode alone.
// The score 12.25 lies exactly between two tenths and shows as 12.3.
TEST(GameOverRules, TheResultLabelsFollowTheModeAndTheTrack) {
    const auto track = std::make_shared<MusicMode::TrackContainer>();
    track->Title = "Night Drive";
    const RunScores scores{12.25f, 57.3f, 42.5f};
    const struct {
        const char* name;
        GameModeTypes mode;
        MusicMode::TrackPtr track;
        GameOverResult expected;
    } cases[] = {
        {"endless", GameModeTypes::Endless, nullptr, {true, "12.3", "57.3", true}},
        {"endless ignores a leftover track", GameModeTypes::Endless, track, {true, "12.3", "57.3", true}},
        {"music mode", GameModeTypes::MusicMode, track, {false, "42.5%", "Night Drive", false}},
        {"music mode without a track", GameModeTypes::MusicMode, nullptr, {true, "12.3", "57.3", false}},
        {"music mode with a cleared track", GameModeTypes::MusicMode, std::make_shared<MusicMode::TrackContainer>(),
         {true, "12.3", "57.3", false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GameOverResult result = ResultOf(c.mode, scores, c.track);
        EXPECT_EQ(result.endlessLook, c.expected.endlessLook);
        EXPECT_EQ(result.currentScore, c.expected.currentScore);
        EXPECT_EQ(result.bestScore, c.expected.bestScore);
        EXPECT_EQ(result.countsAsGame, c.expected.countsAsGame);
    }
}

TEST(GameOverRules, OnlyThe10th25th50thAnd100thGameAskForARating) {
    int prompts = 0;
    // The argument is the number of games before this one, so 9 stands for the tenth game. Running
    // up to 999 shows that the prompt does not come back at later counts.
    for (int before = 0; before < 1000; ++before) prompts += IsRatePromptGame(before) ? 1 : 0;
    EXPECT_EQ(prompts, 4);
    for (int before : {9, 24, 49, 99}) EXPECT_TRUE(IsRatePromptGame(before)) << before;
}

TEST(GameOverRules, TheLeaderboardKeepsRoundedTenths) {
    // The value is the score times ten, rounded: 2.25 gives 22.5 and so 23. Negative and
    // non-finite scores post 0, and a score too large for the integer is held at its maximum.
    const struct {
        float best;
        std::int64_t posted;
    } cases[] = {
        // 99.95f is 99.9499969...: the screen shows 99.9 and the board keeps 999.
        {57.3f, 573}, {12.0f, 120}, {0.1f, 1}, {0.0f, 0}, {2.25f, 23}, {99.95f, 999}, {-3.0f, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0}, {std::numeric_limits<float>::infinity(), 0},
        {1e30f, std::numeric_limits<std::int64_t>::max()},
    };
    for (const auto& c : cases) EXPECT_EQ(LeaderboardValue(c.best), c.posted) << c.best;
}

TEST(GameOverRules, TheBestLineUsesTheGeneralNumberFormat) {
    EXPECT_EQ(BestLine("Best", 57.3f), "Best 57.3");
    EXPECT_EQ(BestLine("Rekord", 12.0f), "Rekord 12");
}

class GamesPlayedAchievements : public ::testing::Test {
protected:
    GamesPlayedAchievements() {
        keys.ItsJustABeginningAchievement = QVAchievement("Beginning");
        keys.PlayHardGoProAchievement = QVAchievement("PlayHard");
        keys.OhGodAchievement = QVAchievement("OhGod");
        keys.ZenAchievement = QVAchievement("Zen");
        keys.WhatAreYouTryingToProveAchievement = QVAchievement("Prove");
    }
    Data::GameSettingsData keys;
    // Passed twice to the award function, so a step submitted through one argument can be seen as
    // completed through the other.
    testing::FakeGameCenter service;
};

// A step needs both its number of games and the step before it. At 120 games OhGod is due but Zen
// is not, and at 1500 nothing is left to award.
TEST_F(GamesPlayedAchievements, EachCountEarnsTheStepsItHasReachedInOrder) {
    const struct {
        int games;
        std::set<std::string> completed;
        std::vector<std::string> awarded;
    } cases[] = {
        {9, {}, {}},
        {10, {}, {"Beginning"}},
        {10, {"Beginning"}, {}},
        {50, {"Beginning"}, {"PlayHard"}},
        {120, {"Beginning", "PlayHard"}, {"OhGod"}},
        {1000, {"Beginning", "PlayHard", "OhGod", "Zen"}, {"Prove"}},
        {1500, {"Beginning", "PlayHard", "OhGod", "Zen", "Prove"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.games);
        // The service is shared by all the cases, so its record is replaced and the submissions
        // cleared. Otherwise one case's awards would count in the next.
        service.completed = c.completed;
        service.submitted.clear();
        AwardGamesPlayedAchievements(c.games, keys, service, service);
        EXPECT_EQ(service.submitted, c.awarded);
    }
}

TEST_F(GamesPlayedAchievements, AStepMissedWhileTheServiceWasAwayIsEarnedLater) {
    // Games 10 to 49 went by disconnected: nothing was recorded.
    service.completeOnSubmit = false;
    AwardGamesPlayedAchievements(10, keys, service, service);
    // A submission that is not recorded leaves its step open, and so it can be awarded again
    // below.
    EXPECT_TRUE(service.completed.empty());
    // Back online at game 60: the first step and then the second, whose predecessor just completed.
    service.completeOnSubmit = true;
    service.submitted.clear();
    AwardGamesPlayedAchievements(60, keys, service, service);
    // Sixty games cover the steps at 10 and 50. Both come from one call, because the first is
    // recorded before the second is looked at, and OhGod is not yet due.
    EXPECT_EQ(service.submitted, (std::vector<std::string>{"Beginning", "PlayHard"}));
}

}  // namespace
}  // namespace MX::Scripts::UI
