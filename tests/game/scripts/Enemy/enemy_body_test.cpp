/*
 * Checks the physical side of the enemy and its duplicates: speed, contacts, lifetime, spin and
 * rewinding, along with the tablet rule of EnemyBaseView. EnemyBodyTest gives each of its tests a
 * fresh RunScene. A test sets its configuration, calls Start, marks the tutorial as done where a
 * run is to follow, places the player and starts the game. ContactTags, added to the enemy's
 * object, notes what the body meets without taking part.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../run_scene.h"
#include "engine/core/random.h"
#include "engine/physics/contact_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/timecontrol/local_time_scale.h"
#include "game/scripts/Enemy/enemy_base_view.h"

namespace MX::Scripts::Enemy {
namespace {

using Configuration::EnemyTypes;
using testing::RunScene;

// Notes the tags of what the enemy body's colliders meet.
class ContactTags final : public engine::Component, public engine::ContactListener2D {
public:
    // Triggers and collisions are kept apart because the tests expect different things of them:
    // the player among the triggers, the walls among the collisions.
    std::vector<std::string> triggers, collisions;
    void OnTriggerEnter2D(const engine::Contact2D& contact) override { triggers.push_back(contact.tag); }
    void OnCollisionEnter2D(const engine::Contact2D& contact) override { collisions.push_back(contact.tag); }
};

float Speed(const engine::Rigidbody2D& body) { return body.Velocity().Magnitude(); }

TEST(EnemyTablet, OnlyAKnownDpiWithADiagonalAboveSixAndAHalfInchesIsATablet) {
    struct Case {
        int width, height;
        float dpi;
        bool tablet;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // 1080 x 1920 has a diagonal of about 2203 pixels, at 440 dpi some 5.0 inches; 1536 x 2048 has
    // 2560, at 264 dpi some 9.7 inches. A dpi of 0 would divide to an endless diagonal and pass
    // for a tablet, so an unknown dpi has to be ruled out before the comparison.
    for (const Case& c :
         {Case{1080, 1920, 440.0f, false}, Case{1536, 2048, 264.0f, true}, Case{1080, 1920, 0.0f, false},
          Case{1080, 1920, -96.0f, false}, Case{1080, 1920, nan, false}, Case{1080, 1920, inf, false}}) {
        EXPECT_EQ(EnemyBaseView::IsTabletScreen(c.width, c.height, c.dpi), c.tablet)
            << c.width << "x" << c.height << " @" << c.dpi;
    }
}

// The invisibler's mechanic moves nothing, so the bodies on the field are the test's own.
struct EnemyBodyTest : ::testing::Test {
    RunScene run;
    EnemyBodyTest() {
        engine::Random::InitState(11);
        *run.generation = testing::QuickGeneration({EnemyTypes::Invisibler});
    }
    // Has to come before GameStart, or the run would begin with the enemy's tutorial.
    void TutorialDone() { run.Settings().SetBool(run.keys->TutorialDoneSetting, true); }
};

TEST_F(EnemyBodyTest, TheSpeedFollowsTheRunClockAndIsSharedAmongTheBodies) {
    run.generation->Enemies[0].EnemySpeed = {4.0f, 10.0f};
    run.generation->Enemies[0].EvolutionTime = 300.0f;
    run.Start();
    TutorialDone();
    run.PlacePlayer(testing::kOffField);
    run.GameCommand().GameStart();
    struct Case {
        float timer, bodySpeed;
    };
    // The body moves at 1.5 times the configured speed here. At 150 s that speed is 4 + 6 * 150 /
    // 300 = 7, which gives 10.5; from 300 s on it stays at 10, which gives 15.
    for (const Case& c : {Case{0.0f, 6.0f}, Case{150.0f, 10.5f}, Case{300.0f, 15.0f}, Case{600.0f, 15.0f}}) {
        run.GameData().SetTimer(c.timer);
        // The new clock value reaches the body's velocity through the frame updates. The clock
        // runs on for these three frames, but that changes the speed by far less than the
        // tolerance.
        run.Frames(3);
        EXPECT_NEAR(Speed(run.EnemyBody()), c.bodySpeed, 0.05f) << "at " << c.timer << " s";
    }
    // Two duplicates: every body moves at a third of the single body's speed.
    run.GenerationCommand().CreateDublicateEnemy({0, 0, 0});
    run.GenerationCommand().CreateDublicateEnemy({0, 0, 0});
    run.Frames(3);
    ASSERT_EQ(run.GenerationData().GenearatedDublicateEnemies().size(), 2u);
    // Three bodies share the 15 of the single one: 15 / 3 = 5 each.
    EXPECT_NEAR(Speed(run.EnemyBody()), 5.0f, 0.05f);
    for (const auto& duplicate : run.GenerationData().GenearatedDublicateEnemies()) {
        EXPECT_NEAR(Speed(*duplicate->Owner().GetComponent<engine::Rigidbody2D>()), 5.0f, 0.05f);
    }
    // The duplicates leave one by one with their lifetime; the speed must be worked out again when
    // they go, not just when they appear.
    run.Seconds(run.duplicateLifetime + 0.5f);  // they expire: the enemy speeds up again
    EXPECT_TRUE(run.GenerationData().GenearatedDublicateEnemies().empty());
    EXPECT_NEAR(Speed(run.EnemyBody()), 15.0f, 0.05f);
}

TEST_F(EnemyBodyTest, TheEnemysTriggerMeetsOnlyThePlayerAndOnlyARunningGameEnds) {
    run.Start();
    auto* tags = run.EnemyView().GetSceneObject().AddComponent<ContactTags>();
    TutorialDone();
    // Gives the enemy another body to meet, so the check of the triggers covers duplicates as well
    // as walls.
    run.GenerationCommand().CreateDublicateEnemy(run.EnemyView().GetTransform().Position());
    run.PlayerOntoEnemy();  // in the menus: no effect
    run.Seconds(1.0f);
    EXPECT_FALSE(run.GameData().GameIsRunning());
    // A death would have brought up a menu call, so the empty list shows that the contact in the
    // menus was ignored.
    EXPECT_EQ(run.ui->calls, std::vector<std::string>{});
    run.PlacePlayer(run.FarCorner());
    run.Seconds(4.0f);  // bouncing off the walls, meeting the duplicate
    // Without at least one trigger the loop below would pass without checking a thing.
    ASSERT_FALSE(tags->triggers.empty());
    for (const std::string& tag : tags->triggers) EXPECT_EQ(tag, "Player");
    EXPECT_NE(std::count(tags->collisions.begin(), tags->collisions.end(), "Wall"), 0);
    EXPECT_EQ(std::count(tags->collisions.begin(), tags->collisions.end(), "Player"),
              0);  // the bodies pass through the player
}

TEST_F(EnemyBodyTest, ADuplicateTouchingThePlayerEndsTheRunAsTheEnemyDoes) {
    // Long enough that the duplicate cannot run out of time before the contact; its end must come
    // from the game over.
    run.duplicateLifetime = 30.0f;
    run.Start();
    TutorialDone();
    run.PlacePlayer(testing::kOffField);
    run.GameCommand().GameStart();
    run.GenerationCommand().CreateDublicateEnemy({0, 0, 0});
    run.Frames(1);
    const engine::Transform* duplicate = run.GenerationData().GenearatedDublicateEnemies().front();
    // The duplicate keeps moving, so the player is put where it is now and the contact gets half a
    // second to happen.
    run.PlacePlayer(duplicate->Position().XY());
    ASSERT_TRUE(run.RunUntil([&] { return !run.GameData().GameIsRunning(); }, 0.5f));
    EXPECT_TRUE(run.GenerationData().GenearatedDublicateEnemies().empty());  // the game over cleared the field
    EXPECT_EQ(run.sounds->Count("Enemy/DuplicateGone"), 1);  // a body despawned by the game over still plays its sound
}

TEST_F(EnemyBodyTest, ADuplicateLivesItsLifetimeAndItsSubscriptionEndsWithIt) {
    run.duplicateLifetime = 0.0f;
    run.Start();
    // Counted before the first duplicate exists. A duplicate that left its listener behind would
    // raise the count at the end, by up to 5.
    const std::size_t listeners = run.GameListener().OnGameOver().ListenerCount();
    for (int i = 0; i < 5; ++i) {
        run.GenerationCommand().CreateDublicateEnemy({0, 0, 0});
        // No frame has run yet: the new duplicate is in the list as soon as the command returns.
        EXPECT_EQ(run.GenerationData().GenearatedDublicateEnemies().size(), 1u);
        run.Frames(2);  // a lifetime of 0 ends on the frame after it appears
        EXPECT_TRUE(run.GenerationData().GenearatedDublicateEnemies().empty());
    }
    EXPECT_EQ(run.sounds->Count("Enemy/DuplicateGone"), 5);
    EXPECT_EQ(run.GameListener().OnGameOver().ListenerCount(), listeners);
}

TEST_F(EnemyBodyTest, AWallHitDoublesTheSpinForAWhileThenItReturnsToTheDefault) {
    run.Start();
    auto* tags = run.EnemyView().GetSceneObject().AddComponent<ContactTags>();
    // Stops at the frame of a wall hit, so the spins recorded from here are timed from that hit.
    ASSERT_TRUE(run.RunUntil([&] { return !tags->collisions.empty() && tags->collisions.back() == "Wall"; }, 5.0f));
    const std::size_t hits = tags->collisions.size();
    std::vector<float> spins;
    for (int frame = 0; frame < 30; ++frame) {
        run.Frames(1);
        spins.push_back(run.EnemyView().RotationSpeed);
    }
    // Another hit would set off the spin again and shift the times checked below.
    ASSERT_EQ(tags->collisions.size(), hits);  // no other hit in that half second
    // At 60 frames a second, index 9 is 0.17 s after the hit, just past the rise, and index 18 is
    // 0.32 s, just before the hold ends at 0.35 s. The last entry is at 0.5 s, back at the default
    // 4.
    EXPECT_NEAR(spins[9], 8.0f, 1e-3f);   // up over 0.15 s, held 0.2 s more
    EXPECT_NEAR(spins[18], 8.0f, 1e-3f);
    EXPECT_NEAR(spins.back(), 4.0f, 1e-3f);
}

TEST_F(EnemyBodyTest, ARewindingOrFrozenEnemyStillEndsTheRun) {
    run.Start();
    TutorialDone();
    run.PlacePlayer(testing::kOffField);
    run.GameCommand().GameStart();
    auto* time = run.EnemyView().GetSceneObject().GetComponent<engine::LocalTimeScale>();
    // Gives the enemy a second of motion to replay; the 0.3 s of rewinding and the 0.2 s allowed
    // for the contact stay within it.
    run.Seconds(1.0f);
    time->SetTimeScale(-1.0f);  // replaying its motion backwards, the body moves kinematically
    run.Seconds(0.3f);
    run.PlayerOntoEnemy();
    // The time scale is still negative here, so the contact must be noticed while the body is
    // moved kinematically.
    EXPECT_TRUE(run.RunUntil([&] { return !run.GameData().GameIsRunning(); }, 0.2f));
}

}  // namespace
}  // namespace MX::Scripts::Enemy
