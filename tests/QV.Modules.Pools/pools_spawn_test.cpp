/*
 * Tests spawning and despawning of pooled instances through the controller that the fixture
 * starts. The first suite shares one pool, Effects, with a Spark entry capped at two and a Rocket
 * entry; the second builds a pool per test whose entries choose among several variations. Pools
 * are assigned before Start is called, and instances then move between active and idle as the
 * controller spawns and despawns them. Results are read from the returned transform, null when a
 * spawn is refused, from instance names that end in a creation number, and from the journal of
 * callbacks.
 */
#include <gtest/gtest.h>

#include "QV.Core/Errors/null_reference_error.h"
#include "engine/core/random.h"
#include "pools_fixture.h"

namespace QV::Modules::Pools::testing {
namespace {

const QVPrefab kSpark("Effects", "Spark");

// The journal entries about instances of the Spark template's root.
std::vector<std::string> SparkCalls() {
    std::vector<std::string> calls;
    for (const auto& entry : Journal()) {
        // Instances are named after their template with a number, as in Spark_1, so the prefix
        // drops Rocket entries and keeps the rest in journal order.
        if (entry.starts_with("Spark_")) calls.push_back(entry);
    }
    return calls;
}

struct SpawnTest : PoolsFixture {
    void SetUp() override {
        PoolsFixture::SetUp();
        module->Pools = {PoolOf("Effects", {Entry("Spark", "Spark", 1, 2), Entry("Rocket", "Rocket")})};
        Start();
        // Expected lists below start from an empty journal, so anything recorded while starting up
        // must not remain in it.
        Journal().clear();
    }
};

TEST_F(SpawnTest, TheCapRefusesASpawnAndADespawnedInstanceIsReused) {
    engine::Transform* first = controller->Spawn(kSpark, {1, 0, 0});
    engine::Transform* second = controller->Spawn(kSpark, {2, 0, 0});
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    // Both instances are active here, so the cap is reached and the refusal shows as null, not as
    // an exception.
    EXPECT_EQ(controller->Spawn(kSpark, {}), nullptr) << "MaxCount 2";
    EXPECT_EQ(controller->Spawn<SpawnProbe>(kSpark, {}), nullptr) << "a typed spawn at the cap yields nothing too";

    // The flag decides whether the position is reset. With false the instance goes inactive but
    // stays at (1, 0, 0); with true, further down, the second one goes from (2, 0, 0) to the
    // origin.
    controller->Despawn(first, false);
    controller->Despawn(first, false);
    EXPECT_FALSE(first->Owner().ActiveSelf());
    EXPECT_EQ(first->Position(), engine::Vector3(1, 0, 0)) << "left where it was";
    // Two instances exist already, so this succeeds by waking the idle one. The typed form returns
    // the component on that same object, which proves that no third Spark was made.
    EXPECT_EQ(controller->Spawn<SpawnProbe>(kSpark, {5, 0, 0}), first->Owner().GetComponent<SpawnProbe>());
    EXPECT_EQ(SparkCalls(), (std::vector<std::string>{"Spark_1.OnSpawned", "Spark_2.OnSpawned", "Spark_1.OnDespawned",
                                                      "Spark_1.OnSpawned"}))
        << "a second despawn of the same instance changes nothing";

    controller->Despawn(second, true);
    EXPECT_EQ(second->Position(), engine::Vector3::Zero());
    engine::SceneObject& stranger = world.CreateObject("Stranger");
    controller->Despawn(&stranger, false);
    EXPECT_TRUE(stranger.ActiveSelf()) << "only spawned instances are despawned";
}

TEST_F(SpawnTest, DespawnAllSkipsIdleInstancesAndGoesInCreationOrder) {
    engine::Transform* a = controller->Spawn(QVPrefab("Effects", "Rocket"), {});
    controller->Spawn(QVPrefab("Effects", "Rocket"), {});
    engine::Transform* c = controller->Spawn(QVPrefab("Effects", "Rocket"), {});
    engine::Transform* spark = controller->Spawn(kSpark, {});
    controller->Despawn(&a->Owner(), false);
    // Here a is already idle and the other two Rockets are active, so the call meets both states
    // under one key.
    controller->DespawnAll(false, std::vector<QVPrefab>{QVPrefab("Effects", "Rocket")});
    // All Rockets hang under one parent. Since c is a child of it, the loop cannot pass by running
    // over nothing.
    for (const engine::Transform* rocket : c->Parent()->Children()) EXPECT_FALSE(rocket->Owner().ActiveSelf());
    EXPECT_TRUE(spark->Owner().ActiveSelf()) << "other entries are left alone";
    EXPECT_EQ(c->Owner().Name(), "Rocket_3");

    Journal().clear();
    // Spark_1 is active, so this creates Spark_2. Spark_1 is then despawned and spawned again,
    // which makes it the later of the two to be spawned. DespawnAll still reaches it first, so the
    // order follows creation and not the latest spawn.
    controller->Spawn(kSpark, {});
    controller->Despawn(spark, false);
    controller->Spawn(kSpark, {});
    controller->DespawnAll(kSpark, false);
    EXPECT_EQ(SparkCalls(), (std::vector<std::string>{"Spark_2.OnSpawned", "Spark_1.OnDespawned", "Spark_1.OnSpawned",
                                                      "Spark_1.OnDespawned", "Spark_2.OnDespawned"}));
}

TEST_F(SpawnTest, ASpawnUnderAParentKeepsTheWorldPoseAndTheParentStaysAfterDespawn) {
    engine::SceneObject& ship = world.CreateObject("Ship");
    ship.GetTransform().SetPosition({10, 0, 0});
    // The position is a world position. With the unrotated ship at x 10, world x 3 means local x
    // -7; taking the 3 as local would put the spark at world x 13.
    engine::Transform* spark = controller->Spawn(kSpark, {3, 4, 0}, engine::Quaternion::Euler(0, 0, 90), &ship.GetTransform());
    EXPECT_EQ(spark->Parent(), &ship.GetTransform());
    EXPECT_NEAR(spark->Position().x, 3, 1e-5);
    EXPECT_NEAR(spark->Position().y, 4, 1e-5);
    EXPECT_NEAR(spark->EulerAngles().z, 90, 1e-3);
    controller->Despawn(spark, false);
    // This spawn names no parent, so the reused instance keeps the one from its previous spawn.
    EXPECT_EQ(controller->Spawn(kSpark, {}), spark);
    EXPECT_EQ(spark->Parent(), &ship.GetTransform()) << "not moved back to its holder";
}

// Spawn tells two failures apart: an empty key or an unknown entry gives null, while an unknown
// pool name throws. DespawnAll throws in both of the cases tried here.
TEST_F(SpawnTest, KeysAndTemplatesThatNameNoEntry) {
    EXPECT_EQ(controller->Spawn(QVPrefab(), {}), nullptr);
    EXPECT_EQ(controller->Spawn(QVPrefab("Effects", "Nothing"), {}), nullptr);
    EXPECT_EQ(controller->Spawn(QVPrefab("", "Effects"), {}), nullptr) << "names the pool Effects and no entry";
    EXPECT_THROW(controller->Spawn(QVPrefab("Nowhere", "Spark"), {}), QV::Core::NullReferenceError);
    EXPECT_THROW(controller->DespawnAll(QVPrefab("Nowhere", "Spark"), false), QV::Core::NullReferenceError);
    EXPECT_THROW(controller->DespawnAll(QVPrefab("Effects", "Nothing"), false), QV::Core::NullReferenceError);

    // A template needs no key. It is matched against the configured entries, so Spark leads to
    // pool Effects and entry Spark, while X belongs to none and gives null.
    EXPECT_EQ(controller->Spawn(engine::ObjectTemplate{"Spark"}, {})->Owner().Name(), "Spark_1");
    EXPECT_EQ(controller->PoolPrefabNameByObject(engine::ObjectTemplate{"Spark"}),
              (std::pair<std::string, std::string>{"Effects", "Spark"}));
    EXPECT_EQ(controller->Spawn(engine::ObjectTemplate{"X"}, {}), nullptr) << "no record holds it";
}

TEST_F(SpawnTest, SpawnFromAPoolPicksOneOfItsSingleEntries) {
    // A fixed seed makes the picks repeatable, yet the loop accepts either name and so does not
    // depend on the sequence.
    engine::Random::InitState(7);
    for (int i = 0; i < 6; ++i) {
        engine::Transform* spawned = controller->Spawn(QVPool("Effects"), VariativePrefabsTypes::Random, {});
        // Giving the instance back at once keeps Spark below its cap of two over six rounds. The
        // name can still be read afterwards because a despawned instance is only deactivated.
        if (spawned) controller->Despawn(spawned, false);
        const std::string name = spawned ? spawned->Owner().Name() : "capped";
        EXPECT_TRUE(name.starts_with("Spark_") || name.starts_with("Rocket_")) << name;
    }
    // The plain and the typed spawn both answer this mode with null, whereas a pool key without a
    // name throws.
    EXPECT_EQ(controller->Spawn(QVPool("Effects"), static_cast<VariativePrefabsTypes>(2), {}), nullptr);
    EXPECT_EQ(controller->Spawn<SpawnProbe>(QVPool("Effects"), static_cast<VariativePrefabsTypes>(2), {}), nullptr);
    EXPECT_THROW(controller->Spawn(QVPool(), VariativePrefabsTypes::Random, {}), QV::Core::NullReferenceError);
}

struct VariativeTest : PoolsFixture {
    // Each instance is despawned before the next spawn, so a repeated variation comes back as the
    // same object with the same number and the names show only which variation was picked.
    std::vector<std::string> SpawnNames(const QVPrefab& key, int count) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            engine::Transform* spawned = controller->Spawn(key, {});
            names.push_back(spawned ? spawned->Owner().Name() : "none");
            if (spawned) controller->Despawn(spawned, false);
        }
        return names;
    }
};

TEST_F(VariativeTest, RandomExceptGivesEveryVariationOnceARound) {
    module->Pools = {PoolOf("Debris", {Variations("Mixed", VariativePrefabsTypes::RandomExcept, {"X", "Y", "Z"}),
                                       Variations("Twice", VariativePrefabsTypes::RandomExcept, {"X", "X"})})};
    Start();
    for (int round = 0; round < 3; ++round) {
        // Three picks use up X, Y and Z, so each batch covers exactly one round. Another count
        // would straddle two rounds and break the comparison. Sorting removes the random order
        // within the round.
        auto names = SpawnNames(QVPrefab("Debris", "Mixed"), 3);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"X_1", "Y_1", "Z_1"})) << "round " << round;
    }
    // Excluding every X after the first pick would leave nothing for the second; four picks cover
    // two full rounds of this list.
    EXPECT_EQ(SpawnNames(QVPrefab("Debris", "Twice"), 4), (std::vector<std::string>{"X_1", "X_1", "X_1", "X_1"}))
        << "a repeated variation does not run the round dry";
}

TEST_F(VariativeTest, CapsCountPerVariationAndAnEmptyListPicksNothing) {
    PrefabContainer capped = Variations("Capped", VariativePrefabsTypes::Random, {"X"});
    capped.MaxCount = 1;
    // The preloaded instance counts towards the cap: the first spawn takes X_1, and the second may
    // not create an X_2.
    capped.PreloadCount = 1;
    module->Pools = {PoolOf("Debris", {capped, Variations("Empty", VariativePrefabsTypes::Random, {})})};
    Start();
    EXPECT_NE(controller->Spawn(QVPrefab("Debris", "Capped"), {}), nullptr) << "the preloaded X_1";
    EXPECT_EQ(controller->Spawn(QVPrefab("Debris", "Capped"), {}), nullptr);
    // Cleared so that the check below covers only the spawn from the empty list.
    log->Clear();
    EXPECT_EQ(controller->Spawn(QVPrefab("Debris", "Empty"), {}), nullptr);
    EXPECT_TRUE(log->Entries().empty()) << "nothing is instantiated from no template";
}

}  // namespace
}  // namespace QV::Modules::Pools::testing
