/*
 * Checks the game controller's run cycle of start, pause, revive and game over, along with the
 * score rules tied to it. The fixture joins the controller to the real settings service on a
 * temporary folder and to fakes for generation, UI and ads. Generation calls and controller events
 * go into one journal, so the tests can compare their order as well as their presence.
 * StartApplication can be called again within a test to act as a restart, after which stored
 * values can come only from the file.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../run_fakes.h"
#include "QV.Modules.Settings/Controller/i_settings_command.h"
#include "QV.Modules.Settings/Module/qv_settings_module_bindings_setup.h"
#include "QV.Modules.Settings/Module/settings_module.h"
#include "engine/di/container.h"
#include "engine/prefs/file_backend.h"
#include "engine/prefs/preference_store.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Game/game_controller.h"
#include "game/scripts/Generation/generation_interfaces.h"

namespace MX::Scripts::Game {
namespace {

using QV::Modules::Settings::QVSetting;
using testing::FakeAds;
using testing::FakeUI;

// Notes only the start and stop of generation. The other commands do nothing, so they leave no
// trace in the journal.
class FakeGeneration final : public Generation::IGenerationCommand {
public:
    // Refers to the fixture's own list, so generation calls and game events end up in a single
    // order.
    std::vector<std::string>& journal;
    explicit FakeGeneration(std::vector<std::string>& j) : journal(j) {}
    void StartGeneration() override { journal.push_back("StartGeneration"); }
    void StopGeneration() override { journal.push_back("StopGeneration"); }
    void GenerateNewEnemy(Generation::EnemyTypes) override {}
    void CreateDublicateEnemy(engine::Vector3) override {}
    void DestroyDublicateEnemy(engine::Transform*) override {}
    void CreateRocket(engine::Vector3) override {}
    void DestroyRocket(engine::Transform*) override {}
};

// A game controller over the real settings service (on a preferences file in a fresh folder)
// with a recording generation, UI and ad availability.
struct GameControllerTest : ::testing::Test {
    std::filesystem::path folder;
    engine::World world;
    std::unique_ptr<engine::Container> container;
    std::shared_ptr<QV::Modules::Settings::ISettingsCommand> settings;
    std::shared_ptr<Data::GameSettingsData> keys = std::make_shared<Data::GameSettingsData>();
    // Declared before generation, whose initializer binds a reference to it, and therefore
    // destroyed after it.
    std::vector<std::string> journal;
    std::shared_ptr<FakeGeneration> generation = std::make_shared<FakeGeneration>(journal);
    std::shared_ptr<FakeUI> ui = std::make_shared<FakeUI>();
    std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
    std::shared_ptr<GameController> game;

    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable string that ends
        // in them. The fresh folder keeps each test's stored scores apart from the others.
        std::string pattern = (std::filesystem::temp_directory_path() / "zarvo-game-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        // Registered before StartApplication, so the module is there when the settings bindings
        // are set up.
        engine::Resources::Register("SettingsModule", std::make_shared<QV::Modules::Settings::SettingsModule>());
        keys->ReviveMenu = QV::Modules::UI::QVMenu("Revive");
        keys->TutorialDoneSetting = QVSetting({"Game", "TutorialDone"});
        keys->ScoreSetting = QVSetting({"Game", "Score"});
        keys->BestScoreSetting = QVSetting({"Game", "BestScore"});
        StartApplication();
    }
    void TearDown() override {
        // Users go before what they use: the controller, then the settings, then the container.
        // The folder is removed last.
        game.reset();
        settings.reset();
        container.reset();
        std::filesystem::remove_all(folder);
    }

    // One start of the application: a store over the folder's file and a new controller.
    void StartApplication() {
        // The old controller goes before the store is replaced. The keys, the fakes and the
        // journal outlive a restart.
        game.reset();
        engine::PreferenceStore::SetCurrent(
            std::make_unique<engine::PreferenceStore>(std::make_unique<engine::FileBackend>(folder)));
        container = std::make_unique<engine::Container>();
        QV::Modules::Settings::QVSettingsModuleBindingsSetup().SetupBindings(*container);
        settings = container->Resolve<QV::Modules::Settings::ISettingsCommand>();
        game = std::make_shared<GameController>(settings, keys, generation, ui, ads);
        container->Inject(*game);
        // The handlers keep the signal's address, by which EventName tells the four events apart.
        for (auto* signal : {&game->OnGameStart(), &game->OnGamePause(), &game->OnGameRevive(), &game->OnGameOver()}) {
            connections.push_back(signal->Connect([this, signal] { journal.push_back(EventName(signal)); }));
        }
    }
    std::string EventName(const engine::Signal<>* signal) {
        if (signal == &game->OnGameStart()) return "OnGameStart";
        if (signal == &game->OnGamePause()) return "OnGamePause";
        if (signal == &game->OnGameRevive()) return "OnGameRevive";
        // The score is read while the event runs, so the journal shows what listeners see before
        // the reset.
        return "OnGameOver score " + std::to_string(static_cast<int>(game->Score()));
    }
    void TutorialDone() { settings->SetBool(keys->TutorialDoneSetting, true); }
    // Whether the revive may be offered at this score.
    bool ReviveAt(float score) {
        game->SetScore(score);
        return game->CanShowRevive();
    }

    // Never emptied, so after a restart it still holds the connections to the earlier controller's
    // signals.
    std::vector<engine::Connection> connections;
};

TEST_F(GameControllerTest, ARunStartsGenerationOnlyOnceTheTutorialIsDone) {
    // Without the finished tutorial the run and its timer start and the event goes out, but no
    // generation call follows.
    game->GameStart();
    EXPECT_TRUE(game->GameIsRunning());
    EXPECT_TRUE(game->TimerIsRunning());
    EXPECT_EQ(journal, (std::vector<std::string>{"OnGameStart"}));
    TutorialDone();
    journal.clear();
    game->GameStart();
    EXPECT_EQ(journal, (std::vector<std::string>{"OnGameStart", "StartGeneration"}));
}

// One condition at a time is broken and then restored, so each refusal has a single cause.
TEST_F(GameControllerTest, TheReviveIsOfferedOnlyWhenEveryConditionHolds) {
    TutorialDone();
    ads->videoAvailable = true;
    // The limit is inclusive: 15 is enough and 14.9 is not. The later checks use 30, so the score
    // cannot be what refuses them.
    EXPECT_TRUE(ReviveAt(15.0f));
    EXPECT_FALSE(ReviveAt(14.9f));
    ads->videoAvailable = false;
    EXPECT_FALSE(ReviveAt(30.0f));
    ads->videoAvailable = true;
    game->SetCurrentGameModeType(GameModeTypes::MusicMode);
    EXPECT_FALSE(ReviveAt(30.0f));
    game->SetCurrentGameModeType(GameModeTypes::Endless);
    settings->SetBool(keys->TutorialDoneSetting, false);
    EXPECT_FALSE(ReviveAt(30.0f));
    TutorialDone();
    game->GameRevive();  // taken once in this run
    EXPECT_FALSE(ReviveAt(30.0f));
    game->GameOver();  // a new run may offer it again
    EXPECT_TRUE(ReviveAt(30.0f));
}

TEST_F(GameControllerTest, DeathReviveAndSecondDeathKeepTheClockUntilTheGameOver) {
    TutorialDone();
    ads->videoAvailable = true;
    game->GameStart();
    // Values other than zero, so that a reset by the pause, the revive or the second start would
    // be noticed.
    game->SetTimer(20.0f);
    game->SetScore(20.0f);
    journal.clear();
    ASSERT_TRUE(game->CanShowRevive());
    game->GamePause();
    EXPECT_FALSE(game->GameIsRunning());
    EXPECT_FALSE(game->TimerIsRunning());
    game->GameRevive();
    EXPECT_EQ(ui->calls, (std::vector<std::string>{"ShowAdditiveMenu Revive", "CloseMenu Revive"}));
    game->GameStart();
    // A start after a revive carries on with the old timer and score. Only the game over sets them
    // to zero.
    EXPECT_FLOAT_EQ(game->Timer(), 20.0f);
    EXPECT_FLOAT_EQ(game->Score(), 20.0f);
    game->SetScore(31.0f);
    EXPECT_FALSE(game->CanShowRevive());  // the second death goes straight to game over
    game->GameOver();
    // The order matters: generation is stopped before the pause and game over listeners hear of
    // it, and started again after those of the start. The score of 31 shows that the reset comes
    // after the event.
    EXPECT_EQ(journal, (std::vector<std::string>{"StopGeneration", "OnGamePause", "OnGameRevive", "OnGameStart",
                                                 "StartGeneration", "StopGeneration", "OnGameOver score 31"}));
    EXPECT_FLOAT_EQ(game->Timer(), 0.0f);
    EXPECT_FLOAT_EQ(game->Score(), 0.0f);  // readers after the event see the reset
    EXPECT_FALSE(game->GameIsRunning());
}

TEST_F(GameControllerTest, ScoresAreStoredAndOnlyAHigherScoreIsANewBest) {
    struct Case {
        float score;
        float bestAfter;
        bool newBest;
    };
    // The cases build on each other, as the best score carries over. Reaching 12.5 again is no new
    // best, and 3 has to leave the best at 12.5.
    for (const Case& c :
         {Case{12.5f, 12.5f, true}, Case{12.5f, 12.5f, false}, Case{3.0f, 12.5f, false}, Case{40.0f, 40.0f, true}}) {
        game->GameStart();
        game->SetScore(c.score);
        game->GameOver();
        EXPECT_EQ(game->NewBestScore(), c.newBest) << c.score;
        EXPECT_FLOAT_EQ(game->BestScore(), c.bestAfter);
        // The stored score is that of the last run, even when it is lower than the best.
        EXPECT_FLOAT_EQ(settings->GetFloat(keys->ScoreSetting), c.score);
        EXPECT_FLOAT_EQ(settings->GetFloat(keys->BestScoreSetting), c.bestAfter);
    }
}

TEST_F(GameControllerTest, EveryGameOverReachesTheDiskWithWhatItsListenersStored) {
    const QVSetting gamesPlayed({"Game", "GamesPlayed"});
    struct Case {
        float score;
        float bestAfter;
    };
    int games = 0;
    for (const Case& c : {Case{21.5f, 21.5f}, Case{4.0f, 21.5f}}) {  // a new best, then none
        SCOPED_TRACE(c.score);
        // Connected anew in each round, because the restart at the end of the round replaces the
        // controller. The listener writes during the event, so its value survives only if the save
        // comes after the listeners.
        auto counting =
            game->OnGameOver().Connect([&] { settings->SetInt(gamesPlayed, settings->GetInt(gamesPlayed) + 1); });
        game->GameStart();
        game->SetScore(c.score);
        game->GameOver();
        ++games;
        StartApplication();  // no save at quit in between: the game over saved it
        EXPECT_FLOAT_EQ(game->BestScore(), c.bestAfter);
        EXPECT_FLOAT_EQ(settings->GetFloat(keys->ScoreSetting), c.score);
        // The second round reaches 2 only if the first round's 1 was read back from the file.
        EXPECT_EQ(settings->GetInt(gamesPlayed), games);
    }
}

TEST_F(GameControllerTest, AMusicModeGameOverStoresTheEndlessScoreAndKeepsTheBest) {
    // An endless run first, so there is a best score of 9 and a stored score of 9 that the music
    // mode run could change.
    game->GameStart();
    game->SetScore(9.0f);
    game->GameOver();
    game->SetCurrentGameModeType(GameModeTypes::MusicMode);
    game->GameStart();
    game->SetMusicModeScore(55.0f);
    game->GameOver();
    // The endless score was reset by the first game over, so 0 now replaces the stored 9. The 55
    // points go neither into this setting nor into the best score.
    EXPECT_FLOAT_EQ(settings->GetFloat(keys->ScoreSetting), 0.0f);
    EXPECT_FLOAT_EQ(game->BestScore(), 9.0f);
    EXPECT_FLOAT_EQ(game->MusicModeScore(), 0.0f);
    EXPECT_EQ(game->CurrentGameModeType(), GameModeTypes::MusicMode);  // kept until a screen changes it
}

TEST_F(GameControllerTest, TheDoubledScoreLastsUntilTheGameOver) {
    int activations = 0;
    auto c = game->OnX2Activated().Connect([&] { ++activations; });
    bool seenByGameOver = false;
    // Reads the flag during the event: listeners must still see the doubling, and it is cleared
    // only afterwards.
    auto d = game->OnGameOver().Connect([&] { seenByGameOver = game->X2Enabled(); });
    game->EnableDoubleScore();
    EXPECT_EQ(activations, 1);
    game->GameOver();
    EXPECT_TRUE(seenByGameOver);
    EXPECT_FALSE(game->X2Enabled());
}

}  // namespace
}  // namespace MX::Scripts::Game
