#include <gtest/gtest.h>

#include <fstream>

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
    EXPECT_EQ(Open().BestScore("best_scores"), 0);
    EXPECT_EQ(Open().AchievementProgress("not_bad"), 0.0f);
}

TEST_F(LocalGameServicesTest, ADamagedFileIsKeptAsideAndTheServicesStartAfresh) {
    for (const char* damaged : {"{\"scores\": {\"best\": 3", "[1, 2]", "{\"scores\": {\"best\": \"high\"}, \"achievements\": {}}"}) {
        ScopedLogCapture log;
        std::filesystem::remove(file.string() + ".bad");
        ASSERT_FALSE(ReplaceFileAtomically(file, damaged));
        LocalGameServices services = Open();
        EXPECT_EQ(services.BestScore("best"), 0) << damaged;
        EXPECT_TRUE(log->Contains("is damaged", LogLevel::Error)) << damaged;
        std::string aside;
        ASSERT_FALSE(ReadWholeFile(file.string() + ".bad", aside, 1024));
        EXPECT_EQ(aside, damaged);
        services.SubmitScore("best", 7, "");
        EXPECT_EQ(Open().BestScore("best"), 7);
    }
}

TEST_F(LocalGameServicesTest, ConnectingSucceedsOnTheNextFrame) {
    LocalGameServices services = Open();
    std::vector<std::string> results;
    auto connection = services.OnConnectionResult().Connect([&](bool ok) { results.push_back(ok ? "connected" : "failed"); });
    auto auth = services.OnAuthFinished().Connect([&](bool ok) { results.push_back(ok ? "authenticated" : "failed"); });
    services.Connect();
    services.Init();
    EXPECT_TRUE(results.empty());
    dispatcher.Drain();
    EXPECT_EQ(results, (std::vector<std::string>{"connected", "authenticated"}));
}

}  // namespace
}  // namespace engine::native
