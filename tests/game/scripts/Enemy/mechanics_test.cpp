/*
 * Drives the duplicator, rocketer, resizer and rewinder mechanics inside a run scene and checks
 * their timing, their sounds and the state they leave behind. A test calls Start, builds a
 * mechanic over objects the scene owns and, where time matters, starts its routine on a separate
 * component. It then advances frames and reads the results from the generation data, the enemy
 * view and the sound log. A running mechanic is stopped in two steps: the routine is ended on its
 * component first, then StopMechanics puts the defaults back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "../run_scene.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/trail_renderer.h"
#include "engine/timecontrol/local_time_scale.h"
#include "engine/timecontrol/motion_recorder_2d.h"
#include "game/scripts/Enemy/Mechanics/duplicator_enemy.h"
#include "game/scripts/Enemy/Mechanics/resizer_enemy.h"
#include "game/scripts/Enemy/Mechanics/rewinder_enemy.h"
#include "game/scripts/Enemy/Mechanics/rocketer_enemy.h"

namespace MX::Scripts::Enemy::Mechanics {
namespace {

using Configuration::EnemyTypes;
using QV::Modules::Sounds::QVSound;
using testing::RunScene;

// Empty on purpose: it only owns routines, so StopAllRoutines on it ends the mechanic under test.
struct Runner final : engine::Component {};

// The mechanics on the idle main enemy of a run scene, each routine run on a component of its own.
struct MechanicsTest : ::testing::Test {
    RunScene run;
    Runner* runner = nullptr;

    MechanicsTest() {
        // A fixed seed makes the random waits, counts and picks below the same on each run of the
        // tests.
        engine::Random::InitState(17);
        *run.generation = testing::QuickGeneration({EnemyTypes::Invisibler});
    }
    // Kept out of the constructor so that a test can set lifetimes on the scene before it starts.
    void Start() {
        run.Start();
        runner = run.World().CreateObject("Runner").AddComponent<Runner>();
    }
    // The data and command belong to the scene, so the shared pointers get deleters that do
    // nothing. A mechanic built from this context must not outlive run.
    SpawningMechanicContext Spawning() {
        return {run.generation, &run.EnemyView().GetTransform(),
                std::shared_ptr<Generation::IGenerationData>(&run.GenerationData(), [](auto*) {}),
                std::shared_ptr<Generation::IGenerationCommand>(&run.GenerationCommand(), [](auto*) {}), run.sounds};
    }
    float Now() const { return engine::Time::TimeSinceStart(); }
};

// The number of copies is random from 1 to MaxEnemies - 1, but at least one: MaxEnemies 3 gives 1
// or 2, while both 2 and 1 give exactly 1.
TEST_F(MechanicsTest, TheDuplicatorMakesOneToMaxEnemiesLessOneCopiesAndWaitsForThemAll) {
    run.duplicateLifetime = 0.5f;
    Start();
    struct Case {
        int maxEnemies, repetitions;
        std::set<int> counts;
    };
    for (const Case& c : {Case{1, 3, {1}}, Case{2, 3, {1}}, Case{3, 10, {1, 2}}}) {
        run.generation->MaxEnemies = c.maxEnemies;
        DuplicatorEnemy duplicator(Spawning());
        std::set<int> counts;
        // All values of the expected set have to turn up within the repetitions. For MaxEnemies 3
        // the ten runs must show both one copy and two, which depends on the seed and on the
        // number of random draws made before.
        for (int i = 0; i < c.repetitions; ++i) {
            run.sounds->played.clear();
            std::vector<float> copies;
            const engine::RoutineHandle handle =
                runner->StartRoutine(duplicator.StartMechanics(QVSound("Enemy", "Split")));
            while (handle.IsRunning()) {
                // A copy is noticed by its sound, compared before and after a single frame. Its
                // time is therefore known to a frame, about 0.017 s, which the 0.02 s margins on
                // the gaps below allow for.
                const int before = run.sounds->Count("Enemy/Split");
                run.Frames(1);
                if (run.sounds->Count("Enemy/Split") > before) copies.push_back(Now());
                ASSERT_LT(copies.size(), 10u);
            }
            counts.insert(run.sounds->Count("Enemy/Split"));
            // The routine may end only when its copies are gone, so the list has to be empty as
            // soon as the handle stops running.
            EXPECT_TRUE(run.GenerationData().GenearatedDublicateEnemies().empty());
            for (std::size_t k = 1; k < copies.size(); ++k) {
                EXPECT_GE(copies[k] - copies[k - 1], 2.5f - 0.02f);
                EXPECT_LE(copies[k] - copies[k - 1], 5.0f + 0.02f);
            }
        }
        EXPECT_EQ(counts, c.counts) << "MaxEnemies " << c.maxEnemies;
    }
}

TEST_F(MechanicsTest, ARocketSalvoIsSpacedLoopsItsSoundAndEndsHalfASecondAfterTheLastRocket) {
    // One second outlasts the whole salvo: launches come at about 0.2 to 1.0 s and the first
    // rocket ends at about 1.2 s. The list thus only grows until all five are out, which the
    // counting by list size below relies on.
    run.rocketLifetime = 1.0f;
    Start();
    run.generation->MaxRockets = 5;
    run.generation->RocketsGenerationDelay = 0.2f;
    RocketerEnemy rocketer(Spawning());
    const float start = Now();
    const engine::RoutineHandle salvo = runner->StartRoutine(rocketer.StartMechanics(QVSound("Rocket", "Launch")));
    // A separate mechanic over the same generation data, so it is shared state that turns it away.
    // No frame runs before the check, so the routine has to end within StartRoutine itself.
    RocketerEnemy second(Spawning());
    const engine::RoutineHandle overlapping = runner->StartRoutine(second.StartMechanics(QVSound("Rocket", "Launch")));
    EXPECT_FALSE(overlapping.IsRunning());  // a salvo is under way: ends at once, without rockets

    std::vector<float> launches;
    float emptied = 0.0f;
    std::size_t listed = 0;
    while (salvo.IsRunning()) {
        run.Frames(1);
        const std::size_t now = run.GenerationData().GeneratedRockets().size();
        // Each rocket added since the last frame gets an entry of its own, so two launches in one
        // frame would show up as a gap of zero.
        for (std::size_t k = listed; k < now; ++k) launches.push_back(Now() - start);
        if (listed > 0 && now == 0 && emptied == 0.0f) emptied = Now() - start;
        listed = now;
        ASSERT_LT(Now() - start, 10.0f);
    }
    // Each wait lasts whole frames, so each rocket may come up to a frame late.
    const float frame = 1.0f / 60.0f + 1e-4f;
    ASSERT_EQ(launches.size(), 5u);
    EXPECT_NEAR(launches[0], 0.2f, frame);
    // Gaps are compared rather than times from the start, because lateness adds up: the fifth
    // rocket may come several frames after 1.0 s.
    for (std::size_t k = 1; k < launches.size(); ++k) EXPECT_NEAR(launches[k] - launches[k - 1], 0.2f, frame) << k;
    EXPECT_NEAR(emptied, launches.back() + run.rocketLifetime, frame);  // the last rocket's end
    EXPECT_NEAR(Now() - start, emptied + 0.5f, 2 * frame);              // the empty list is seen a frame later
    // The whole lists are compared, so one loop has to cover all five rockets, and a sound from
    // the overlapping start would fail here.
    EXPECT_EQ(run.sounds->played, std::vector<std::string>{"Rocket/Launch loop"});
    EXPECT_EQ(run.sounds->stopped, std::vector<std::string>{"#1"});
    EXPECT_FALSE(run.GenerationData().IsGeneratingRockets());
}

TEST_F(MechanicsTest, TheResizerUsesEverySizeOncePerCycleAndFallsBackToTheDefault) {
    Start();
    auto size = [](float s, float speed) {
        Data::SizeContainer container;
        container.Size = s;
        container.Speed = speed;
        return container;
    };
    ResizerEnemy resizer(run.generation, run.EnemyView().GetTransform(), run.EnemyView().EnemyTrail.Get(),
                         std::shared_ptr<Configuration::IEnemyData>(&run.EnemyData(), [](auto*) {}), run.sounds);
    EXPECT_FLOAT_EQ(resizer.NextSize().Size, 1.0f);  // none configured: the default record
    EXPECT_FLOAT_EQ(resizer.NextSize().Speed, 10.0f);
    // Set after the resizer was built, so NextSize has to read the configured list when it is
    // called.
    run.generation->ResizerSizes = {size(0.6f, 13.0f), size(1.5f, 8.0f), size(2.0f, 6.0f)};
    // The order within a cycle is free, but three draws must give three different sizes. The
    // second round shows that the used sizes come back once all were handed out.
    for (int cycle = 0; cycle < 2; ++cycle) {
        std::set<float> sizes;
        for (int i = 0; i < 3; ++i) {
            const Data::SizeContainer& picked = resizer.NextSize();
            sizes.insert(picked.Size);
            // The helper sets no curve, so the resizer has to derive it from the size: 0.6 gives a
            // width from 0.54 down to 0.24.
            EXPECT_EQ(picked.TrailCurve,
                      engine::AnimationCurve({{0.0f, picked.Size * 0.9f}, {1.0f, picked.Size * 0.4f}}));
        }
        EXPECT_EQ(sizes.size(), 3u) << "cycle " << cycle;
    }
    // With one size a cycle is one draw long, so each draw has to start a new cycle instead of
    // falling back to the default. The trail may be null here, as only NextSize is called.
    run.generation->ResizerSizes = {size(1.5f, 8.0f)};
    ResizerEnemy single(run.generation, run.EnemyView().GetTransform(), nullptr,
                        std::shared_ptr<Configuration::IEnemyData>(&run.EnemyData(), [](auto*) {}), run.sounds);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(single.NextSize().Size, 1.5f);
}

TEST_F(MechanicsTest, AResizeSetsItsSpeedScaleAndTrailAndStoppingRestoresTheDefaults) {
    Start();
    run.Seconds(10.5f);  // the idle speed rise is over
    Data::SizeContainer big;
    big.Size = 2.0f;
    big.Speed = 6.0f;
    big.SizeSwitchSound = QVSound("Enemy", "Grow");
    // A single entry makes the random pick certain, so exact values can be expected.
    run.generation->ResizerSizes = {big};
    run.generation->DelayBetweenResizing = 1.0f;
    ResizerEnemy resizer(run.generation, run.EnemyView().GetTransform(), run.EnemyView().EnemyTrail.Get(),
                         std::shared_ptr<Configuration::IEnemyData>(&run.EnemyData(), [](auto*) {}), run.sounds);
    resizer.StopMechanics(true);  // never started: the empty default sound, speed 10
    EXPECT_EQ(run.sounds->played, std::vector<std::string>{""});
    EXPECT_FLOAT_EQ(run.EnemyData().EnemySpeed(), 10.0f);
    // The sound given here is the one for returning to the default size. Growing plays the entry's
    // own SizeSwitchSound, hence Grow before Shrink in the final list.
    runner->StartRoutine(resizer.StartMechanics(QVSound("Enemy", "Shrink")));
    // The resize is done at about 1.3 s and the next delay has barely begun, so the values are at
    // rest when they are read.
    run.Seconds(1.4f);  // the first delay and the 0.3 s resize
    EXPECT_FLOAT_EQ(run.EnemyData().EnemySpeed(), 6.0f);
    EXPECT_NEAR(run.EnemyView().GetTransform().LocalScale().x, 2.0f, 1e-4f);
    // Size 2 times 0.9 and 0.4 gives the widths 1.8 and 0.8.
    EXPECT_EQ(run.EnemyView().EnemyTrail->widthCurve, engine::AnimationCurve({{0.0f, 1.8f}, {1.0f, 0.8f}}));
    runner->StopAllRoutines();
    // No frame runs after this call, so scale, speed and trail have to be back by the time it
    // returns.
    resizer.StopMechanics(true);
    EXPECT_FLOAT_EQ(run.EnemyView().GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(run.EnemyData().EnemySpeed(), 10.0f);
    EXPECT_EQ(run.EnemyView().EnemyTrail->widthCurve, engine::AnimationCurve({{0.0f, 0.9f}, {1.0f, 0.4f}}));
    EXPECT_EQ(run.sounds->played, (std::vector<std::string>{"", "Enemy/Grow", "Enemy/Shrink"}));
}

TEST_F(MechanicsTest, TheRewindTakesTheEnemyBackAlongItsPathAndAStopMidwayDiscardsIt) {
    Start();
    run.Seconds(11.0f);  // idle at its full idle speed, with a recorded past
    auto* time = run.EnemyView().GetSceneObject().GetComponent<engine::LocalTimeScale>();
    auto* recorder = run.EnemyView().GetSceneObject().GetComponent<engine::MotionRecorder2D>();
    RewinderEnemy rewinder(time, recorder, run.sounds);
    std::vector<engine::Vector2> path;
    auto position = [&] { return run.EnemyView().GetTransform().Position().XY(); };
    runner->StartRoutine(rewinder.StartMechanics(QVSound("Enemy", "Rewind")));
    // The condition also records the position each time it is asked, so path holds the way up to
    // the moment the time scale turns negative.
    ASSERT_TRUE(run.RunUntil(
        [&] {
            path.push_back(position());
            return time->TimeScale() < 0.0f;
        },
        4.0f));
    const std::size_t turned = path.size();
    ASSERT_TRUE(run.RunUntil([&] { return time->TimeScale() > 0.0f; }, 3.0f));
    // Back where it was more than a second before the turn.
    float nearest = 1e9f;
    // Leaves out the last 60 samples, about a second at 60 frames per second, so a match there
    // proves a real way back. With too short a path the loop does not run and nearest stays at
    // 1e9, which fails the check.
    for (std::size_t k = 0; k + 60 < turned; ++k)
        nearest = std::min(nearest, engine::Vector2::Distance(path[k], position()));
    EXPECT_LT(nearest, 0.1f);
    EXPECT_EQ(run.sounds->Count("Enemy/Rewind"), 1);

    // Another rewind, stopped in the middle of its backwards phase.
    runner->StopAllRoutines();
    runner->StartRoutine(rewinder.StartMechanics(QVSound("Enemy", "Rewind")));
    // Waits until time runs backwards at nearly full rate, so that the stop falls well inside the
    // rewind and not in its slowing down.
    ASSERT_TRUE(run.RunUntil([&] { return time->TimeScale() < -0.9f; }, 8.0f));
    run.Seconds(0.5f);
    runner->StopAllRoutines();
    rewinder.StopMechanics(true);
    EXPECT_FLOAT_EQ(time->TimeScale(), 1.0f);
    // The recorded past is dropped with the stop: 0.05 s is about three frames, against the many
    // seconds recorded before.
    EXPECT_LT(recorder->RecordedSeconds(), 0.05f);
    run.Seconds(0.5f);
    EXPECT_FLOAT_EQ(time->TimeScale(), 1.0f);  // the killed tween turns nothing back
    EXPECT_FALSE(recorder->IsRewinding());
}

}  // namespace
}  // namespace MX::Scripts::Enemy::Mechanics
