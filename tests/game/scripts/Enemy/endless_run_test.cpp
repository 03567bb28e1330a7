/*
 * Plays long runs with the settings of EveryMechanic. One test follows a run from the tutorial
 * through a death, a revive and a second death, noting the signals in order and comparing the
 * stored scores. The other feeds a minute of frames into StateHash and demands the same hash for
 * the same seed. Both seed the shared random generator before they build the scene, since a draw
 * made earlier would not follow the seed, and both keep the player off the field while the
 * mechanics cycle.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "../run_scene.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/timecontrol/local_time_scale.h"

namespace MX::Scripts::Enemy {
namespace {

using Configuration::EnemyTypes;
using testing::RunScene;

// Every mechanic, quickly: one repetition per type, short lives for copies and rockets.
void EveryMechanic(RunScene& run) {
    *run.generation = testing::QuickGeneration({EnemyTypes::Duplicator, EnemyTypes::Rocketer, EnemyTypes::Invisibler,
                                                EnemyTypes::Resizer, EnemyTypes::Rewinder, EnemyTypes::Deciherzer});
    run.generation->MaxEnemies = 3;
    run.generation->MaxRockets = 4;
    run.generation->DelayBetweenResizing = 0.5f;
    Data::SizeContainer small, large;
    small.Size = 0.6f;
    small.Speed = 12.0f;
    large.Size = 1.6f;
    large.Speed = 7.0f;
    run.generation->ResizerSizes = {small, large};
    run.duplicateLifetime = 1.0f;
    run.rocketLifetime = 0.5f;
}

// The types handed out while `seconds` pass (or until all five endless types were seen).
std::set<EnemyTypes> CycleTypes(RunScene& run, float seconds) {
    std::set<EnemyTypes> seen;
    auto c = run.GenerationListener().OnGenerateNewEnemy().Connect([&](EnemyTypes type) { seen.insert(type); });
    // Stops as soon as five different types have come up, so the given seconds are a limit and not
    // the usual length.
    run.RunUntil([&] { return seen.size() == 5; }, seconds);
    return seen;
}

TEST(EndlessRun, TutorialGenerationTypesDeathReviveDeathAndTheStoredScores) {
    engine::Random::InitState(42);
    RunScene run;
    EveryMechanic(run);
    run.ads->videoAvailable = true;
    run.Start();
    std::vector<std::string> events;
    std::vector<engine::Connection> connections;
    // The listener outlives this call, so it holds its own copy of the name; the events vector is
    // shared by reference so that all signals write into one ordered list.
    auto note = [&](engine::Signal<>& signal, std::string name) {
        connections.push_back(signal.Connect([&events, name] { events.push_back(name); }));
    };
    note(run.GameListener().OnGameStart(), "start");
    note(run.GameListener().OnGamePause(), "pause");
    note(run.GameListener().OnGameRevive(), "revive");
    note(run.GameListener().OnGameOver(), "over");
    note(run.GenerationListener().OnStartGeneration(), "generation");

    ASSERT_TRUE(run.PlayTutorial());
    EXPECT_TRUE(run.Settings().GetBool(run.keys->TutorialDoneSetting));
    run.PlacePlayer(testing::kOffField);  // out of the field: nothing reaches it there
    const std::set<EnemyTypes> seen = CycleTypes(run, 120.0f);
    // Deciherzer is configured as well but must not be handed out: the sets have to match exactly,
    // so it would show up here in place of one of the five.
    EXPECT_EQ(seen, (std::set<EnemyTypes>{EnemyTypes::Duplicator, EnemyTypes::Rocketer, EnemyTypes::Invisibler,
                                          EnemyTypes::Resizer, EnemyTypes::Rewinder}));
    // The cycling may end early once the five types are seen, so the score reached by then is
    // checked before the test goes on.
    ASSERT_GE(run.GameData().Score(), 15.0f);

    run.PlayerOntoEnemy();  // the first death: the revive is offered
    ASSERT_TRUE(run.RunUntil([&] { return !run.GameData().GameIsRunning(); }, 0.5f));
    // The first death pauses the run instead of ending it, which the list of events confirms later
    // with a pause and no over.
    EXPECT_EQ(run.ui->calls, std::vector<std::string>{"ShowAdditiveMenu Revive"});
    EXPECT_TRUE(run.GenerationData().GenearatedDublicateEnemies().empty());
    EXPECT_TRUE(run.GenerationData().GeneratedRockets().empty());
    const float scoreAtDeath = run.GameData().Score();
    run.PlacePlayer(testing::kOffField);
    run.Seconds(1.0f);
    run.GameCommand().GameRevive();
    const engine::Vector3 revivedAt = run.EnemyView().GetTransform().Position();
    run.ui->Show(run.keys->GameMenu);  // after a revive the enemy is not put back at its start
    run.Frames(1);
    // The enemy may have moved a little in the one frame, hence a distance of half a unit and not
    // equality.
    EXPECT_LT(engine::Vector3::Distance(run.EnemyView().GetTransform().Position(), revivedAt), 0.5f);
    run.TouchPlayer();  // the run goes on with its clock
    EXPECT_TRUE(run.GameData().GameIsRunning());
    EXPECT_GE(run.GameData().Score(), scoreAtDeath);
    run.Seconds(5.0f);

    run.PlayerOntoEnemy();  // the second death ends the game
    // The score is read inside the game-over signal, so it is the value at the moment the run
    // ends, to compare with what was stored.
    float finalScore = 0.0f;
    auto last = run.GameListener().OnGameOver().Connect([&] { finalScore = run.GameData().Score(); });
    ASSERT_TRUE(run.RunUntil([&] { return !run.GameData().GameIsRunning(); }, 0.5f));
    // The tutorial's run gives the first start and, once finished, the first generation. The death
    // and the revive follow, the touch starts the run and the generation again, and the second
    // death gives over.
    EXPECT_EQ(events,
              (std::vector<std::string>{"start", "generation", "pause", "revive", "start", "generation", "over"}));
    // The second death adds no entry: the revive is offered once in a run.
    EXPECT_EQ(run.ui->calls, (std::vector<std::string>{"ShowAdditiveMenu Revive", "CloseMenu Revive"}));
    // Five seconds were played after the revive. The 4.9 leaves a little slack, yet fails if the
    // score restarted from zero or its clock stood still.
    EXPECT_GT(finalScore, scoreAtDeath + 4.9f);
    EXPECT_FLOAT_EQ(run.Settings().GetFloat(run.keys->ScoreSetting), finalScore);
    // This is the first run to end in the scene, so its score is also the best one.
    EXPECT_FLOAT_EQ(run.Settings().GetFloat(run.keys->BestScoreSetting), finalScore);
    EXPECT_TRUE(run.GameData().NewBestScore());
    EXPECT_FLOAT_EQ(run.EnemyView().EnemySprite->color.a, 0.0f);  // hidden until the menu shows again
}

// A hash of everything that moves: the enemy's pose, velocity, size, time scale and alpha, the
// shared speed and type, and each duplicate's and rocket's position, every frame.
class StateHash {
public:
    // Hashes the exact bits, so even a difference in the last binary digit counts; no tolerance is
    // applied.
    void Add(float value) { Mix(std::bit_cast<std::uint32_t>(value)); }
    void Add(engine::Vector3 v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    // Works in the manner of FNV-1a: xor in one byte, lowest first, then multiply. The
    // multiplication after each byte makes the order matter, so the same values in another order
    // give another hash. Unsigned overflow simply wraps, which makes the result well defined.
    void Mix(std::uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            hash_ ^= (value >> (8 * i)) & 0xFF;
            hash_ *= 1099511628211ull;
        }
    }
    std::uint64_t Value() const { return hash_; }

private:
    // The start must not be zero: zero bytes would then leave the hash at zero and go unnoticed.
    std::uint64_t hash_ = 14695981039346656037ull;
};

// Plays one minute from a seed and returns the hash of its frames; the types that came up are
// added to the caller's set. It builds its own scene, so two calls share nothing but the engine's
// global state.
std::uint64_t SeededMinute(std::uint64_t seed, std::set<EnemyTypes>& seen) {
    engine::Random::InitState(seed);
    RunScene run;
    EveryMechanic(run);
    run.Start();
    auto c = run.GenerationListener().OnGenerateNewEnemy().Connect([&](EnemyTypes type) { seen.insert(type); });
    // With the tutorial marked as done before GameStart, the generation begins with the run and no
    // frames go to the tutorial.
    run.Settings().SetBool(run.keys->TutorialDoneSetting, true);
    run.PlacePlayer(testing::kOffField);
    run.GameCommand().GameStart();
    StateHash hash;
    // 3600 frames are a minute at 60 frames a second.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        run.Frames(1);
        const EnemyView& enemy = run.EnemyView();
        hash.Add(enemy.GetTransform().Position());
        hash.Add(enemy.GetTransform().LocalScale());
        hash.Add(engine::Vector3(run.EnemyBody().Velocity()));
        hash.Add(enemy.GetSceneObject().GetComponent<engine::LocalTimeScale>()->TimeScale());
        hash.Add(enemy.EnemySprite->color.a);
        hash.Add(run.EnemyData().EnemySpeed());
        hash.Mix(static_cast<std::uint64_t>(run.EnemyData().CurrentEnemyType()));
        // Both lists are walked in their own order, so a change of order alters the hash, as does
        // one body more or less.
        for (const auto& duplicate : run.GenerationData().GenearatedDublicateEnemies()) hash.Add(duplicate->Position());
        for (const auto& rocket : run.GenerationData().GeneratedRockets()) hash.Add(rocket->Position());
    }
    // A death would stop the mechanics and leave most of the minute unchecked, so the run must
    // have lasted to the end.
    EXPECT_TRUE(run.GameData().GameIsRunning());
    return hash.Value();
}

TEST(EndlessRun, ASeededMinuteOfEveryMechanicReplaysExactly) {
    std::set<EnemyTypes> first, second;
    // Both minutes run in one process, so state left behind by the first that changes the second
    // would break the equality as well.
    const std::uint64_t a = SeededMinute(2024, first);
    const std::uint64_t b = SeededMinute(2024, second);
    EXPECT_EQ(a, b);
    EXPECT_EQ(first, second);
    EXPECT_GE(first.size(), 5u) << "every mechanic played";
    std::set<EnemyTypes> other;
    EXPECT_NE(SeededMinute(7, other), a);  // the hash does see the simulation
}

}  // namespace
}  // namespace MX::Scripts::Enemy
