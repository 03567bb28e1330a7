/*
 * Tests the game center service between its callers and a platform model. The asset names the
 * model type and maps leaderboard and achievement names to ids per platform; the container then
 * builds the controller over that model. Tests call the service and read what the model noted, or
 * emit the model's events by hand and watch the service's state and its own events. The connection
 * state decides which calls get through, so the order of Connect, emitted reports and calls
 * matters throughout.
 */
#include <gtest/gtest.h>

#include "QV.Modules.GameCenter/Controller/game_center_controller.h"
#include "QV.Modules.GameCenter/Events/game_center_module_events.h"
#include "QV.Modules.GameCenter/Model/default_game_center_model.h"
#include "QV.Modules.GameCenter/Module/qv_game_center_module_bindings_setup.h"
#include "engine/di/container.h"
#include "engine/resources/resources.h"
#include "engine/types/type_registry.h"
#include "tests/QV.Core/model_choice_table.h"

namespace QV::Modules::GameCenter::testing {
namespace {

using Calls = std::vector<std::string>;
using States = std::vector<GameCenterConnectionStates>;
using P = QV::Core::QVFrameworkPlatforms;

// A model that notes its calls and emits nothing by itself, so the connection state moves on only
// when a test emits a report. It always answers true and 50 to the achievement queries; a false or
// 0 from the service therefore comes from the service's own checks.
struct RecordingGameCenterModel : engine::Reflected, GameCenterModelEvents {
    // Mutable because the const achievement queries note their calls too.
    mutable Calls calls;
    bool GameCenterConnected() const override { return true; }
    bool AchievementCompleted(const std::string& id) const override {
        calls.push_back("Completed " + id);
        return true;
    }
    float AchievementProgress(const std::string& id) const override {
        calls.push_back("Progress " + id);
        return 50;
    }
    std::optional<QVGCLocalUser> LocalUser() const override { return std::nullopt; }
    void Initialize() override { calls.push_back("Initialize"); }
    void Connect() override { calls.push_back("Connect"); }
    void ShowLeaderboards() override { calls.push_back("ShowLeaderboards"); }
    void ShowAchievements() override { calls.push_back("ShowAchievements"); }
    void SubmitScore(const std::string& id, std::int64_t value) override {
        calls.push_back("SubmitScore " + id + " " + std::to_string(value));
    }
    void SubmitAchievement(const std::string& id, float progress) override {
        // The cast keeps the note short: 100 is written as "100" instead of "100.000000".
        calls.push_back("SubmitAchievement " + id + " " + std::to_string(static_cast<int>(progress)));
    }
    void LoadFriends() override { calls.push_back("LoadFriends"); }
    void LoadLeaderboardScores(const std::string& id, QVGCTimeScope t, QVGCUserScope u) override {
        // Both scopes are written as digits with no separator, so Week with FriendsOnly reads
        // "11".
        calls.push_back("LoadScores " + id + " " + std::to_string(static_cast<int>(t)) + std::to_string(static_cast<int>(u)));
    }
    void ResetAchievements() override { calls.push_back("Reset"); }
};

QV::Core::QVPlatforms Ids(std::vector<QV::Core::QVPlatform> ids) { return QV::Core::QVPlatforms{std::move(ids)}; }

// Builds an asset with gaps on purpose: "First" is listed twice, so that a lookup has to settle on
// one entry, and "PhoneOnly" has an id for Android alone, so that it yields nothing on Linux.
std::shared_ptr<GameCenterModule> Asset(const char* modelType) {
    auto module = std::make_shared<GameCenterModule>();
    LeaderboardContainer best;
    best.Name = "Best";
    best.LeaderboardIDs = Ids({{P::iOS, "ios.best"}, {P::Linux, "best"}});
    module->Leaderboards = {best};
    AchievementContainer first, firstAgain, phoneOnly;
    first.Name = firstAgain.Name = "First";
    first.AchievementIDs = Ids({{P::Linux, "first"}});
    firstAgain.AchievementIDs = Ids({{P::Linux, "shadowed"}});
    phoneOnly.Name = "PhoneOnly";
    phoneOnly.AchievementIDs = Ids({{P::Android, "phone"}});
    module->Achievements = {first, firstAgain, phoneOnly};
    // An entry for any platform, so the named model is chosen whatever platform is set.
    if (modelType) module->modelsContainers = {{P::Any, QV::Core::QVScriptAsset(modelType)}};
    return module;
}

struct GameCenterTest : ::testing::Test {
    engine::Container container;
    std::shared_ptr<GameCenterController> service;
    RecordingGameCenterModel* model = nullptr;
    States reported;
    engine::Connection reports;

    void SetUp() override {
        // The asset refers to the model by this string only, so the type has to be registered
        // before Start resolves the service.
        engine::TypeRegistry::Instance().Register<RecordingGameCenterModel>("Tests", "Tests.RecordingGameCenterModel");
    }

    // Clearing the resources drops the asset of an earlier test, and the new one must be
    // registered before the service is resolved. `model` stays null when the service runs on
    // another model, as with a null module. The listener is attached last, so `reported` holds
    // only states that arrive after Start.
    void Start(std::shared_ptr<GameCenterModule> module) {
        engine::Resources::Clear();
        engine::Resources::Register<GameCenterModule>("GameCenterModule", std::move(module));
        QVGameCenterModuleBindingsSetup().SetupBindings(container);
        service = std::dynamic_pointer_cast<GameCenterController>(container.Resolve<IGameCenterCommand>());
        model = dynamic_cast<RecordingGameCenterModel*>(service->Model().get());
        reports = service->OnConnectionStateChanged().Connect([this](GameCenterConnectionStates s) { reported.push_back(s); });
    }
    // Runs every gated and ungated operation once.
    void CallEverything() {
        service->AchievementCompleted(QVAchievement("First"));
        service->AchievementProgress(QVAchievement("First"));
        service->ShowLeaderboards();
        service->ShowAchievements();
        // Larger than 32 bits can hold, so a narrowing anywhere on the way to the model would
        // change the noted number.
        service->SubmitScore(QVLeaderboard("Best"), 9'000'000'000LL);
        service->SubmitAchievement(QVAchievement("First"), 100);
        service->LoadFriends();
        service->LoadLeaderboardScores(QVLeaderboard("Best"), QVGCTimeScope::Week, QVGCUserScope::FriendsOnly);
        service->ResetAchievements();
    }
};

TEST(GameCenterModule, ChoosesTheModelByPlatform) {
    // Registered here again because this test does not use the fixture whose SetUp does it.
    engine::TypeRegistry::Instance().Register<RecordingGameCenterModel>("Tests", "Tests.RecordingGameCenterModel");
    QV::Core::testing::ExpectModelChoiceByPlatform<GameCenterModule, RecordingGameCenterModel, DefaultGameCenterModel>(
        "Tests.RecordingGameCenterModel");
}

// Runs all operations in three states: Unknown, Connecting and Disconnected. Each round lets a
// single ShowLeaderboards through, which with Initialize and Connect makes the five calls expected
// at the end.
TEST_F(GameCenterTest, UntilConnectedOnlyShowLeaderboardsReachesTheModel) {
    Start(Asset("Tests.RecordingGameCenterModel"));
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(service->ConnectionState(), GameCenterConnectionStates::Unknown);
    CallEverything();
    service->Connect();
    EXPECT_EQ(service->ConnectionState(), GameCenterConnectionStates::Connecting);
    CallEverything();
    // Emitted on the model as a platform would report it; the service has to take its state from
    // this event.
    model->OnConnectionStateChanged().Emit(GameCenterConnectionStates::Disconnected);
    CallEverything();
    EXPECT_FALSE(service->AchievementCompleted(QVAchievement("First")));
    EXPECT_EQ(service->AchievementProgress(QVAchievement("First")), 0);
    EXPECT_EQ(model->calls, (Calls{"Initialize", "ShowLeaderboards", "Connect", "ShowLeaderboards", "ShowLeaderboards"}));
}

TEST_F(GameCenterTest, ConnectedCallsCarryThePlatformIdAndTheGatesFollowEachReport) {
    // Set before the calls because the asset's ids depend on it: on Linux "Best" becomes "best"
    // and "First" becomes "first", not "ios.best" or "shadowed".
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    Start(Asset("Tests.RecordingGameCenterModel"));
    service->Connect();
    service->Connect();  // a second connect must not double the reports
    model->OnConnectionStateChanged().Emit(GameCenterConnectionStates::Connected);
    // Drops the notes of the start and the connects, so that the comparison covers one round of
    // operations.
    model->calls.clear();
    CallEverything();
    EXPECT_EQ(model->calls, (Calls{"Completed first", "Progress first", "ShowLeaderboards", "ShowAchievements",
                                   "SubmitScore best 9000000000", "SubmitAchievement first 100", "LoadFriends",
                                   "LoadScores best 11", "Reset"}));

    model->calls.clear();  // keys without an entry, or without an id for this platform, are skipped
    service->SubmitAchievement(QVAchievement("PhoneOnly"), 100);
    service->SubmitAchievement(QVAchievement("Nobody"), 100);
    // A default key carries no name and is skipped like an unknown one.
    service->SubmitAchievement(QVAchievement(), 100);
    EXPECT_FALSE(service->AchievementCompleted(QVAchievement("PhoneOnly")));
    EXPECT_TRUE(model->calls.empty());

    model->OnConnectionStateChanged().Emit(GameCenterConnectionStates::Disconnected);
    service->ResetAchievements();
    EXPECT_TRUE(model->calls.empty());
    // One entry per emitted report although Connect was called twice; a second subscription to the
    // model would have listed each state twice.
    EXPECT_EQ(reported, (States{GameCenterConnectionStates::Connected, GameCenterConnectionStates::Disconnected}));
    EXPECT_EQ(service->ConnectionState(), GameCenterConnectionStates::Disconnected);
}

// Connect is not called here: loaded data is passed on whatever the connection state. The friends
// listener joins after the model has already emitted scores, so subscribing late must work as
// well.
TEST_F(GameCenterTest, LoadedScoresAndFriendsReachListenersAddedAtAnyTime) {
    Start(Asset("Tests.RecordingGameCenterModel"));
    std::vector<std::string> heard;
    auto scores = service->OnLeaderboardScoresLoaded().Connect([&](const QVGCLeaderboard& l) { heard.push_back(l.Id); });
    QVGCLeaderboard board;
    board.Id = "best";
    model->OnLeaderboardScoresLoaded().Emit(board);
    auto friends = service->OnFriendsLoaded().Connect(
        [&](const std::vector<QVGCUser>& users) { heard.push_back(std::to_string(users.size()) + " friends"); });
    model->OnFriendsLoaded().Emit({QVGCUser{}, QVGCUser{}});
    EXPECT_EQ(heard, (std::vector<std::string>{"best", "2 friends"}));
}

TEST_F(GameCenterTest, TheDefaultModelStaysConnectingAndNamesTheDefaultUser) {
    Start(nullptr);  // no asset: the default model
    ASSERT_NE(dynamic_cast<DefaultGameCenterModel*>(service->Model().get()), nullptr);
    service->Connect();
    CallEverything();
    // The default model sends no report after Connect, so the state stays at Connecting and
    // `reported` stays empty.
    EXPECT_EQ(service->ConnectionState(), GameCenterConnectionStates::Connecting);
    EXPECT_TRUE(reported.empty());
    ASSERT_TRUE(service->LocalUser().has_value());
    EXPECT_EQ(service->LocalUser()->Name, "Default");
    EXPECT_EQ(service->LocalUser()->UserId, "00000000");
    EXPECT_EQ(service->LocalUser()->Age, 99);

    int loaded = 0;
    // A fresh model used without a service: it has no local user yet, but still answers a load
    // request.
    DefaultGameCenterModel inert;
    // Adds 1 only for a board without scores, so a total of 1 means exactly one empty board
    // arrived.
    auto connection = inert.OnLeaderboardScoresLoaded().Connect([&](const QVGCLeaderboard& l) { loaded += l.Scores.empty(); });
    EXPECT_FALSE(inert.LocalUser().has_value());
    inert.LoadLeaderboardScores("any", QVGCTimeScope::Today, QVGCUserScope::Global);
    EXPECT_EQ(loaded, 1);
}

TEST_F(GameCenterTest, ShowLeaderboardsIsTheModulesDesignerAction) {
    Start(Asset("Tests.RecordingGameCenterModel"));
    GameCenterModuleEvents events;
    // Injection supplies the command and must come before InvokeEvent. The action works without a
    // connection because ShowLeaderboards is not gated.
    container.Inject(events);
    events.Init("Show Leaderboards", R"({"Leaderboard": {"name": "Best"}})");
    events.InvokeEvent("Show Leaderboards");
    EXPECT_EQ(model->calls, (Calls{"Initialize", "ShowLeaderboards"}));
}

// Player "a" has rank 1 for all time and rank 2 for the week, "b" has rank 1 for the week. The
// lookup by player returns the first match in list order, here rank 1, while rank 1 of the week
// has to be "b".
TEST(QVGCLeaderboard, FindsScoresByPlayerRankAndScopes) {
    QVGCLeaderboard board;
    auto score = [](const char* player, int rank, QVGCTimeScope t, QVGCUserScope u) {
        QVGCScore s;
        s.Player = QVGCUser{player, player, false, QVGCUserState::Online};
        s.Rank = rank;
        s.TimeScope = t;
        s.UserScope = u;
        return s;
    };
    board.Scores = {score("a", 1, QVGCTimeScope::AllTime, QVGCUserScope::Global),
                    score("b", 1, QVGCTimeScope::Week, QVGCUserScope::Global),
                    score("a", 2, QVGCTimeScope::Week, QVGCUserScope::Global)};
    // The search for "A" finds no match and so runs past this entry; it must cope with a score
    // that has no player. Ids are compared with case.
    board.Scores.push_back(QVGCScore{});  // no player
    ASSERT_NE(board.GetScoreByPlayerId("a"), nullptr);
    EXPECT_EQ(board.GetScoreByPlayerId("a")->Rank, 1);
    EXPECT_EQ(board.GetScoreByPlayerId("A"), nullptr);
    EXPECT_EQ(board.LoadScores(QVGCTimeScope::Week, QVGCUserScope::Global).size(), 2u);
    EXPECT_EQ(board.GetScore(1, QVGCTimeScope::Week, QVGCUserScope::Global)->Player->UserId, "b");
    EXPECT_EQ(board.GetScore(1, QVGCTimeScope::Today, QVGCUserScope::Global), nullptr);
}

}  // namespace
}  // namespace QV::Modules::GameCenter::testing
