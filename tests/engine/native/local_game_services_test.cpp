/*
 * Checks the game services kept in a local JSON file: scores and achievement progress that survive
 * a restart, recovery from a damaged file, and connection results that arrive later. A test plays
 * a restart by calling Open again on the same path, so the new object knows only what the file
 * holds. Open also passes a callback that turns each shown screen into a line of text in screens.
 * Results go through the fixture's dispatcher and reach the listeners when it is drained.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <vector>

#include "engine/core/capturing_log_sink.h"
#include "engine/native/desktop/local_game_services.h"
#include "engine/files/file_io.h"
#include "native_test_support.h"

namespace engine::native {
namespace {

struct LocalGameServicesTest : ::testing::Test {
    testing::TempFolder folder;
    std::filesystem::path file = folder.path / "game-services.json";
    MainThreadDispatcher dispatcher;
    std::vector<std::string> screens;

    LocalGameServices Open() {
        return LocalGameServices(file, dispatcher, [this](ServiceScreen screen, const ServiceRows& rows) {
            std::string text = screen == ServiceScreen::Leaderboards ? "leaderboards" : "achievements";
            for (const auto& [id, value] : rows) text += " " + id + "=" + std::to_string(static_cast<long long>(value));
            screens.push_back(text);
        });
    }
};

TEST_F(LocalGameServicesTest, KeepsBestScoresAndProgressAcrossStarts) {
    {
        LocalGameServices services = Open();
        // Too large for 32 bits, so a score narrowed on its way to the file or back would come out
        // different.
        services.SubmitScore("best_scores", 9'000'000'001LL, "");
        services.SubmitScore("best_scores", 12, "");  // lower: kept out
        services.ReportScore(5, "daily", 0);
        services.UnlockAchievement("not_bad");
        services.SubmitAchievement(40.0f, "zen", true);
        services.SubmitAchievement(20.0f, "zen", true);  // lower: kept out
    }
    LocalGameServices again = Open();
    EXPECT_EQ(again.BestScore("best_scores"), 9'000'000'001LL);
    EXPECT_EQ(again.BestScore("daily"), 5);
    EXPECT_EQ(again.AchievementProgress("zen"), 40.0f);
    EXPECT_EQ(again.GetAchievement("not_bad")->state, kAchievementUnlocked);
    EXPECT_NE(again.GetAchievement("zen")->state, kAchievementUnlocked);
    EXPECT_FALSE(again.GetAchievement("never").has_value());
    again.ShowLeaderboards();
    again.ShowAchievements();
    EXPECT_EQ(screens, (std::vector<std::string>{"leaderboards best_scores=9000000001 daily=5", "achievements not_bad=100 zen=40"}));

    again.ResetAchievements();
    // The reset clears the scores too, and it must be in the file at once: again is still alive
    // while these new objects read it.
    EXPECT_EQ(Open().BestScore("best_scores"), 0);
    EXPECT_EQ(Open().AchievementProgress("not_bad"), 0.0f);
}

struct DamagedServices {
    const char* bytes;
    std::int64_t best;   // what "best" reads as afterwards
    std::int64_t daily;  // what "daily" reads as afterwards
    float zen;           // the progress of "zen" afterwards
    const char* named;   // part of the message
};

constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();

// The rows pair a damaged text with what must be left of it. A score above the 64-bit maximum,
// about 9.22e18, is held at that maximum, so 9.3e18 reads as kLargest and a later score can't
// lower it; 12.5 is rounded to 13 and a progress of 250 is cut to 100. 1e999 fits no double, so
// that entry is lost and reads 0, while the 5 beside it stays. A text that breaks off keeps
// nothing, not even the 3 it had reached.
const std::vector<DamagedServices> kDamagedServices = {
    {"{\"scores\": {\"best\": 3", 0, 0, 0.0f, "/scores/best: cut short"},
    {"[1, 2]", 0, 0, 0.0f, "not an object"},
    {"{\"scores\": {\"best\": \"high\", \"daily\": 5}, \"achievements\": {}}", 0, 5, 0.0f, "\"best\" is not a number"},
    {"{\"scores\": {\"best\": 9.3e18}, \"achievements\": {\"zen\": 40}}", kLargest, 0, 40.0f, "out of range"},
    {"{\"scores\": {\"best\": 1e300, \"daily\": 12.5}, \"achievements\": {}}", kLargest, 13, 0.0f, "not a whole number"},
    {"{\"scores\": {\"best\": 1e999, \"daily\": 5}, \"achievements\": {\"zen\": 1e999}}", 0, 5, 0.0f, "overflow"},
    {"{\"scores\": [1, 2], \"achievements\": {\"zen\": 250}}", 0, 0, 100.0f, "\"scores\" is not an object"},
};

TEST_F(LocalGameServicesTest, ADamagedFileIsKeptAsideWithTheReadableEntriesKeptAndNoBestLowered) {
    for (const DamagedServices& damaged : kDamagedServices) {
        SCOPED_TRACE(damaged.bytes);
        ScopedLogCapture log;
        // The copy set aside in the round before must go, or the check below could pass on old
        // bytes.
        std::filesystem::remove(file.string() + ".bad");
        ASSERT_FALSE(ReplaceFileAtomically(file, damaged.bytes));
        {
            LocalGameServices services = Open();
            EXPECT_TRUE(log->Contains("is damaged", LogLevel::Error));
            EXPECT_TRUE(log->Contains(damaged.named, LogLevel::Error));
        }
        std::string aside;
        ASSERT_FALSE(ReadWholeFile(file.string() + ".bad", aside, 1024));
        EXPECT_EQ(aside, damaged.bytes);
        // The readable entries were written back at once; the next start reads them cleanly.
        ScopedLogCapture again;
        LocalGameServices services = Open();
        EXPECT_FALSE(again->Contains("is damaged", LogLevel::Error));
        EXPECT_EQ(services.BestScore("best"), damaged.best);
        EXPECT_EQ(services.BestScore("daily"), damaged.daily);
        EXPECT_EQ(services.AchievementProgress("zen"), damaged.zen);
        // Against a best of 0 the 7 wins; against kLargest it is kept out.
        services.SubmitScore("best", 7, "");
        EXPECT_EQ(Open().BestScore("best"), std::max<std::int64_t>(damaged.best, 7));
    }
}

TEST_F(LocalGameServicesTest, ConnectingSucceedsOnTheNextFrame) {
    LocalGameServices services = Open();
    std::vector<std::string> results;
    auto connection = services.OnConnectionResult().Connect([&](bool ok) { results.push_back(ok ? "connected" : "failed"); });
    auto auth = services.OnAuthFinished().Connect([&](bool ok) { results.push_back(ok ? "authenticated" : "failed"); });
    services.Connect();
    services.Init();
    // Neither call answers from inside itself, so a caller can finish its own work before a result
    // arrives.
    EXPECT_TRUE(results.empty());
    dispatcher.Drain();
    EXPECT_EQ(results, (std::vector<std::string>{"connected", "authenticated"}));
}

}  // namespace
}  // namespace engine::native
