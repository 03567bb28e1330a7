/*
 * Runs the Android and iOS game center models against recording services put in place of the
 * native ones. Each test installs its service before it creates the model, then emits the
 * service's result signal to play the platform's answer to Connect. What the model asked of the
 * platform is compared as a list of call texts, and what it told its listeners as a list of
 * states.
 */
#include <gtest/gtest.h>

#include "engine/native/native_services.h"
#include "engine/native/recording/recording_games_services.h"
#include "game/scripts/Models/Android/game_center_model_android.h"
#include "game/scripts/Models/iOS/game_center_model_ios.h"

namespace MX::Scripts::Models {
namespace {

using Calls = std::vector<std::string>;
using QV::Modules::GameCenter::GameCenterConnectionStates;
using States = std::vector<GameCenterConnectionStates>;

// Collects the states a model reports, in order. The handler captures this, so the object must
// stay where it was built. The states member is declared first, so it exists before the handler is
// connected and is destroyed after the connection.
template <typename Model>
struct Reports {
    States states;
    engine::Connection connection;
    explicit Reports(Model& model)
        : connection(model.OnConnectionStateChanged().Connect([this](GameCenterConnectionStates s) { states.push_back(s); })) {}
};

TEST(GameCenterModel_Android, TranslatesEachOperationAndTheConnectionResult) {
    engine::World world;
    auto service = std::make_shared<engine::native::RecordingAndroidGamesService>();
    engine::native::NativeServices::Current().SetAndroidGames(service);
    Android::GameCenterModel_Android model;
    // Listening starts before Connect, otherwise the Connecting state would be missed.
    Reports reports(model);
    model.Initialize();
    model.Connect();
    service->OnConnectionResult().Emit(false);
    EXPECT_FALSE(model.GameCenterConnected());
    // A success after a failure is accepted without a second call of Connect.
    service->OnConnectionResult().Emit(true);
    EXPECT_TRUE(model.GameCenterConnected());
    EXPECT_EQ(reports.states, (States{GameCenterConnectionStates::Connecting, GameCenterConnectionStates::Disconnected,
                                      GameCenterConnectionStates::Connected}));

    // A record with 0 reads as 100 percent and completed, one with 1 as no progress. An
    // achievement without a record counts as not completed.
    service->SetRecord({"unlocked", 0});
    service->SetRecord({"revealed", 1});
    EXPECT_EQ(model.AchievementProgress("unlocked"), 100.0f);
    EXPECT_TRUE(model.AchievementCompleted("unlocked"));
    EXPECT_EQ(model.AchievementProgress("revealed"), 0.0f);
    EXPECT_FALSE(model.AchievementCompleted("unlisted"));
    // Drops the calls noted so far, so the list below holds only the operations that follow.
    service->ClearCalls();
    model.ShowLeaderboards();
    model.ShowAchievements();
    // Nine billion does not fit in 32 bits, so the score must travel as a 64-bit number.
    model.SubmitScore("best", 9'000'000'000LL);
    model.SubmitAchievement("not_bad", 10.0f);  // any progress unlocks
    model.LoadFriends();
    model.LoadLeaderboardScores("best", QV::Modules::GameCenter::QVGCTimeScope::AllTime, QV::Modules::GameCenter::QVGCUserScope::Global);
    model.ResetAchievements();
    // LoadFriends and LoadLeaderboardScores were called too but have no entry here: this model
    // does not pass them to the service. There is also no local user, although the model is
    // connected.
    EXPECT_EQ(service->Calls(), (Calls{"ShowLeaderboards()", "ShowAchievements()", "SubmitScore(best, 9000000000, )",
                                       "UnlockAchievement(not_bad)", "ResetAchievements()"}));
    EXPECT_FALSE(model.LocalUser().has_value());
}

TEST(GameCenterModel_iOS, TranslatesEachOperationAndTheAuthenticationResult) {
    engine::World world;
    auto service = std::make_shared<engine::native::RecordingIosGameService>();
    engine::native::NativeServices::Current().SetIosGames(service);
    iOS::GameCenterModel_iOS model;
    Reports reports(model);
    model.Initialize();
    model.Connect();
    service->OnAuthFinished().Emit(true);
    EXPECT_EQ(reports.states, (States{GameCenterConnectionStates::Connecting, GameCenterConnectionStates::Connected}));

    // Completion allows for a small rounding error: 99.99995 counts as done, 99.9 does not.
    service->SetProgress("almost", 99.99995f);
    service->SetProgress("close", 99.9f);
    EXPECT_TRUE(model.AchievementCompleted("almost"));
    EXPECT_FALSE(model.AchievementCompleted("close"));
    service->ClearCalls();
    model.SubmitScore("best", 42);
    model.SubmitAchievement("zen", 50.0f);
    model.ResetAchievements();
    // Here the progress of 50 is passed on as it is, where the Android model turns any progress
    // into an unlock.
    EXPECT_EQ(service->Calls(), (Calls{"ReportScore(42, best, 0)", "SubmitAchievement(50, zen, banner)", "ResetAchievements()"}));
}

}  // namespace
}  // namespace MX::Scripts::Models
