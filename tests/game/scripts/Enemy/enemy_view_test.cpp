/*
 * Follows the enemy through its tutorial, its mechanics and the game over, judging it by
 * generation events, sounds, the sprite's alpha and analytics entries. In EnemyViewTest, Start
 * connects the journal, Approach and Escape play one step of the tutorial, and
 * PlayTutorialUntilTheLastEscape strings such steps together. Tests of the endless part skip this
 * by storing the tutorial as done before GameStart. Many waits end just before or just after a
 * tween, so a change to a tween's duration has to be matched here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../run_scene.h"
#include "engine/analytics/analytics.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/particle_component.h"
#include "engine/render/sprite_renderer.h"
#include "engine/timecontrol/local_time_scale.h"

namespace MX::Scripts::Enemy {
namespace {

using Configuration::EnemyTypes;
using testing::RunScene;

struct AnalyticsJournal final : engine::AnalyticsSink {
    std::vector<std::string> events;
    void CustomEvent(const std::string& name, const engine::AnalyticsEntries& entries) override {
        // Flattens an event into one line, such as "Game Over Score=12.5 Enemy Type=Invisibler",
        // so that name, keys, values and their order are compared together.
        std::string line = name;
        for (const auto& [key, value] : entries) line += " " + key + "=" + value;
        events.push_back(line);
    }
};

// A run scene whose generation events are journaled, with the enemy's tutorial to play.
struct EnemyViewTest : ::testing::Test {
    RunScene run;
    std::vector<std::string> generation;
    std::vector<engine::Connection> connections;

    EnemyViewTest() { engine::Random::InitState(5); }
    // The listeners are connected after the scene has started, so events raised during its start
    // stay out of the journal.
    void Start() {
        run.Start();
        connections.push_back(
            run.GenerationListener().OnStartGeneration().Connect([this] { generation.push_back("start"); }));
        connections.push_back(run.GenerationListener().OnGenerateNewEnemy().Connect(
            [this](EnemyTypes type) { generation.push_back(Configuration::EnemyTypeName(type)); }));
    }
    engine::Vector2 EnemyAt() const { return run.EnemyView().GetTransform().Position().XY(); }
    float TimeScale() const {
        return run.EnemyView().GetSceneObject().GetComponent<engine::LocalTimeScale>()->TimeScale();
    }
    bool TutorialDone() { return run.Settings().GetBool(run.keys->TutorialDoneSetting); }
    // The player comes within reach and the enemy slows down and freezes.
    void Approach() {
        // ASSERT_TRUE returns from the function it stands in, so on failure it leaves this helper
        // and not the test that called it.
        ASSERT_TRUE(run.ApproachEnemy());
        // The shared speed keeps its 7 while the enemy stands still: the stop comes from its local
        // time scale alone.
        EXPECT_FLOAT_EQ(run.EnemyData().EnemySpeed(), 7.0f);
        EXPECT_TRUE(run.GameData().TutorialIsRunning());
        EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
    }
    void Escape() { run.EscapeEnemy(); }
    // Plays the tutorial up to (not including) the last escape.
    void PlayTutorialUntilTheLastEscape() {
        Start();
        // Twelve units away is out of the enemy's reach, so the run can start without setting off
        // the first step.
        run.PlacePlayer(EnemyAt() + engine::Vector2(12.0f, 0.0f));
        run.TouchPlayer();
        ASSERT_TRUE(run.GameData().GameIsRunning());
        ASSERT_TRUE(run.EnemyView().isTutorial);
        // Plays all rounds but the last: with three repeats, two full rounds and then one
        // approach, which leaves the enemy frozen for the test to go on from.
        for (int i = 0; i < run.EnemyView().TutorialRepeats - 1; ++i) {
            Approach();
            Escape();
            // The resume takes 0.6 s, so after 0.7 s the time scale must be back at 1.
            run.Seconds(0.7f);
            // tutorialIsRunning stands for a single step and drops after each escape; isTutorial
            // stays set until the last round is done.
            EXPECT_FALSE(run.EnemyView().tutorialIsRunning);
            EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
        }
        Approach();
    }
};

TEST_F(EnemyViewTest, TheThirdEscapeFinishesTheTutorialAndStartsTheGeneration) {
    PlayTutorialUntilTheLastEscape();
    // The run has been going on since the touch, yet nothing is generated while the tutorial
    // lasts.
    EXPECT_EQ(generation, std::vector<std::string>{});
    Escape();
    run.Seconds(0.7f);
    EXPECT_TRUE(TutorialDone());
    EXPECT_FALSE(run.EnemyView().isTutorial);
    EXPECT_FALSE(run.GameData().TutorialIsRunning());
    EXPECT_EQ(generation, std::vector<std::string>{"start"});
}

TEST_F(EnemyViewTest, EscapingWhileTheEnemyStillFreezesWaitsForTheFreezeToEnd) {
    Start();
    run.PlacePlayer(EnemyAt() + engine::Vector2(12.0f, 0.0f));
    run.TouchPlayer();
    run.PlacePlayer(EnemyAt() + engine::Vector2(0.0f, 5.0f));
    // Approach would wait until the enemy is frozen. This stops as soon as the step begins, so the
    // escape falls into the freeze.
    ASSERT_TRUE(run.RunUntil([&] { return run.EnemyView().tutorialIsRunning; }, 0.5f));
    Escape();
    // Three frames are 0.05 s, well within the 0.2 s freeze; the 0.3 s that follow go past its
    // end.
    run.Frames(3);
    EXPECT_TRUE(run.GameData().TutorialIsRunning());  // not yet: the freeze tween runs 0.2 s
    run.Seconds(0.3f);
    EXPECT_FALSE(run.GameData().TutorialIsRunning());  // then the escape counts
}

TEST_F(EnemyViewTest, ADeathDuringTheLastResumeNeverFinishesTheTutorial) {
    PlayTutorialUntilTheLastEscape();
    Escape();
    run.Seconds(0.2f);  // the 0.6 s resume has begun
    run.PlayerOntoEnemy();
    ASSERT_TRUE(run.RunUntil([&] { return !run.GameData().GameIsRunning(); }, 0.5f));
    // About 0.4 s of the resume were left at most. If its ending were still pending, it would come
    // within this second and store the tutorial as done.
    run.Seconds(1.0f);
    EXPECT_FALSE(TutorialDone());
    EXPECT_EQ(generation, std::vector<std::string>{});  // no generation in the menus
    EXPECT_FALSE(run.GameData().TutorialIsRunning());
    // The death cuts the resume short, so the time scale must be put back to 1 by something other
    // than that tween's end.
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
}

TEST_F(EnemyViewTest, AMechanicRunsItsLoopCountClampedFromOneToTen) {
    struct Case {
        engine::Vector2 loops;
        int fewest, most;
    };
    // The drawn count is held between 1 and 10: a range of 0 to 0 still plays once, 12 to 20 plays
    // ten times, and 2.7 to 4.2 truncates to 2 to 4.
    for (const Case& c : {Case{{0, 0}, 1, 1}, Case{{2.7f, 4.2f}, 2, 4}, Case{{12, 20}, 10, 10}}) {
        // This local scene hides the fixture's own, so each case starts with fresh settings and
        // sound counts at zero.
        RunScene run;
        *run.generation = testing::QuickGeneration({EnemyTypes::Duplicator, EnemyTypes::Invisibler});
        run.generation->InternalMechanicsLoops = c.loops;
        run.generation->MaxEnemies = 2;
        run.duplicateLifetime = 0.1f;
        run.Start();
        run.Settings().SetBool(run.keys->TutorialDoneSetting, true);
        // Chooses the mechanic to be measured. The listener is connected after this call, so the
        // first event it gets is the change to the next type.
        run.GenerationCommand().GenerateNewEnemy(EnemyTypes::Duplicator);
        int repetitions = -1;
        auto next = run.GenerationListener().OnGenerateNewEnemy().Connect([&](EnemyTypes) {
            // Later changes are ignored: the -1 marks that no count has been taken, and the first
            // count is kept.
            if (repetitions >= 0) return;
            repetitions = run.sounds->Count("Enemy/Duplicator");
        });
        run.PlacePlayer(testing::kOffField);
        run.GameCommand().GameStart();
        ASSERT_TRUE(run.RunUntil([&] { return repetitions >= 0; }, 60.0f)) << c.loops.x;
        EXPECT_GE(repetitions, c.fewest) << c.loops.x << ".." << c.loops.y;
        EXPECT_LE(repetitions, c.most) << c.loops.x << ".." << c.loops.y;
    }
}

TEST_F(EnemyViewTest, TheInvisiblerHidesAtWallsShowsNearThePlayerAndEndsAfterItsWindow) {
    *run.generation = testing::QuickGeneration({EnemyTypes::Invisibler, EnemyTypes::Duplicator});
    // Equal ends make the interval exactly 1 s, which the total time checked below relies on.
    run.generation->GenerationInterval = {1.0f, 1.0f};
    run.generation->MinVisibilityDistance = 3.0f;
    Start();
    run.Settings().SetBool(run.keys->TutorialDoneSetting, true);
    run.GenerationCommand().GenerateNewEnemy(EnemyTypes::Invisibler);
    // Drops the entry made by the test's own call above, so the list holds what the run itself
    // produces.
    generation.clear();
    run.PlacePlayer(testing::kOffField);
    run.GameCommand().GameStart();
    const float start = engine::Time::TimeSinceStart();
    auto alpha = [&] { return run.EnemyView().EnemySprite->color.a; };
    ASSERT_TRUE(run.RunUntil([&] { return alpha() == 0.0f; }, 5.0f));  // a wall hit, then the 0.2 s fade
    EXPECT_EQ(run.sounds->Count("Enemy/Invisibler"), 1);
    run.Seconds(2.0f);  // more wall hits while invisible: no sound
    EXPECT_EQ(run.sounds->Count("Enemy/Invisibler"), 1);
    // The player stays where it is; raising the distance to 100 makes the enemy count it as near.
    // Setting it back to 3 lets the enemy hide again.
    run.generation->MinVisibilityDistance = 100.0f;  // the player is near now
    run.Seconds(0.3f);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    run.generation->MinVisibilityDistance = 3.0f;
    // The second entry is the next type, so this ends when the mechanic is over and the interval
    // has passed.
    ASSERT_TRUE(run.RunUntil([&] { return generation.size() == 2; }, 12.0f));
    EXPECT_EQ(generation, (std::vector<std::string>{"start", "Duplicator"}));
    EXPECT_NEAR(engine::Time::TimeSinceStart() - start, 11.0f, 0.1f);  // a 10 s window and the 1 s interval
    // Goes past the 0.2 s fade: the enemy must be visible again under its new type, even if the
    // old one ended while it was hidden.
    run.Seconds(0.3f);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
}

TEST_F(EnemyViewTest, AGameOverHidesTheEnemyAtItsStartAndReportsEndlessRunsOnly) {
    auto journal = std::make_shared<AnalyticsJournal>();
    engine::Analytics::SetSink(journal);
    *run.generation = testing::QuickGeneration({EnemyTypes::Invisibler});
    Start();
    run.Settings().SetBool(run.keys->TutorialDoneSetting, true);
    const engine::Vector3 start = run.EnemyView().GetTransform().Position();
    // Two runs are ended in the same way, but just the Endless one may reach the journal, which is
    // why one entry is expected at the end.
    for (auto mode : {Game::GameModeTypes::MusicMode, Game::GameModeTypes::Endless}) {
        run.GameData().SetCurrentGameModeType(mode);
        run.PlacePlayer(testing::kOffField);
        run.GameCommand().GameStart();
        run.Seconds(1.0f);
        // The score is stopped first, or the clock would move it on from 12.5 before the death and
        // change the reported text.
        run.GameCommand().PauseScore();
        run.GameData().SetScore(12.5f);
        run.PlayerOntoEnemy();
        ASSERT_TRUE(run.RunUntil([&] { return !run.GameData().GameIsRunning(); }, 0.5f));
        run.Seconds(0.5f);
        // Exact equality holds because the enemy is put back at its start and stands still there
        // until the menu shows.
        EXPECT_EQ(run.EnemyView().GetTransform().Position(), start);
        EXPECT_EQ(run.EnemyBody().Velocity(), engine::Vector2::Zero());
        EXPECT_FLOAT_EQ(run.EnemyView().EnemySprite->color.a, 0.0f);
        EXPECT_FLOAT_EQ(run.EnemyData().EnemySpeed(), 0.0f);
        run.ui->Show(run.keys->GameMenu);  // back in the menu: visible and bouncing again
        run.Seconds(0.5f);
        EXPECT_FLOAT_EQ(run.EnemyView().EnemySprite->color.a, 1.0f);
        EXPECT_GT(run.EnemyBody().Velocity().Magnitude(), 2.0f);
    }
    EXPECT_EQ(journal->events, std::vector<std::string>{"Game Over Score=12.5 Enemy Type=Invisibler"});
}

TEST_F(EnemyViewTest, ATypeWithoutARecordKeepsTheLookAndSpeedAndPlaysItsMechanicWithoutASound) {
    auto journal = std::make_shared<AnalyticsJournal>();
    engine::Analytics::SetSink(journal);
    *run.generation = testing::QuickGeneration({EnemyTypes::Invisibler}, 4.0f);
    Start();
    run.Settings().SetBool(run.keys->TutorialDoneSetting, true);
    run.GenerationCommand().GenerateNewEnemy(EnemyTypes::Duplicator);  // not configured
    // A configured type would bring its own look; without a record the scale has to stay as it
    // was.
    EXPECT_FLOAT_EQ(run.EnemyView().GetTransform().LocalScale().x, 1.0f);
    run.PlacePlayer(testing::kOffField);
    run.GameCommand().GameStart();
    // Taken once the run has begun, to be compared after 3 s in which a type with a record could
    // have changed it.
    const float speed = run.EnemyData().EnemySpeed();
    run.Seconds(3.0f);
    EXPECT_EQ(run.sounds->Count("Enemy/Switch"), 1);
    EXPECT_EQ(run.sounds->Count(""), 1);  // the duplicator's copy, with the empty sound key
    EXPECT_FLOAT_EQ(run.EnemyData().EnemySpeed(), speed);  // no record to follow: the speed is kept
    run.GameCommand().PauseScore();
    run.GameData().SetScore(3.0f);
    run.GameCommand().GameOver();
    // The report names None, not the Duplicator that was asked for. A whole score is written
    // without decimals, 3 and not 3.0.
    EXPECT_EQ(journal->events, std::vector<std::string>{"Game Over Score=3 Enemy Type=None"});
}

// The enemy's motes go and come back with the enemy itself.
TEST_F(EnemyViewTest, TheMotesRoundTheEnemyGoAtGameOverAndComeBackWithTheMenu) {
    Start();
    engine::ParticleSystem& motes = *run.EnemyView().EnemyBackgroundParticles;
    run.PlacePlayer(testing::kOffField);
    run.GameCommand().GameStart();
    // Lets some motes build up first, since a count of zero after the game over would prove
    // nothing if there had been none.
    run.Seconds(2.0f);
    ASSERT_GT(motes.ParticleCount(), 0u);
    run.GameCommand().GameOver();
    run.Seconds(1.0f);
    // Stopping the emission is not enough: the motes already in the air must be gone within the
    // second as well.
    EXPECT_EQ(motes.ParticleCount(), 0u);
    EXPECT_FALSE(motes.IsEmitting());
    run.ui->Show(run.keys->GameMenu);
    run.Seconds(1.0f);
    EXPECT_TRUE(motes.IsEmitting());
    EXPECT_GT(motes.ParticleCount(), 0u);
}

}  // namespace
}  // namespace MX::Scripts::Enemy
