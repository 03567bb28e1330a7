/*
 * Tests what preloading builds when scenes load and what the controller then reports about its
 * pools. Instances hang in a tree of manager, pool and entry objects, which Holder() walks by
 * name. A global pool keeps its tree in Main and is filled again by each scene load, while a pool
 * bound to a scene exists only once that scene is loaded. The later tests cover spawning and
 * listing with keys that have no pool behind them.
 */
#include <gtest/gtest.h>

#include "QV.Core/Errors/null_reference_error.h"
#include "QV.Modules.Pools/pool_view.h"
#include "pools_fixture.h"

namespace QV::Modules::Pools::testing {
namespace {

const QV::Core::QVSceneAsset kArena("Arena", "Scenes/Arena");

// The entry holder "<manager>/<pool>/<entry>" under a root object of the scene.
engine::Transform* Holder(PoolsFixture& f, const std::string& scene, const std::string& manager, const std::string& pool,
                          const std::string& entry) {
    // A missing level gives nullptr instead of a crash, so callers can assert on the result.
    engine::SceneObject* top = f.RootNamed(scene, manager);
    engine::Transform* poolHolder = top ? top->GetTransform().Find(pool) : nullptr;
    return poolHolder ? poolHolder->Find(entry) : nullptr;
}

TEST_F(PoolsFixture, GlobalEntriesPreloadInactiveNamedInstancesUnderTheHolderTree) {
    module->Pools = {PoolOf("Effects", {Entry("Spark", "Spark", 3), Entry("Bare", "", 2)})};
    Start();
    engine::Transform* sparks = Holder(*this, "Main", "Global Pools Manager", "Effects", "Spark");
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(ChildNames(*sparks), (std::vector<std::string>{"Spark_1", "Spark_2", "Spark_3"}));
    for (const engine::Transform* spark : sparks->Children()) EXPECT_FALSE(spark->Owner().ActiveSelf());
    // With a template, instances take its name and a number from 1; without one, the name is built
    // from the pool and the entry.
    EXPECT_EQ(ChildNames(*Holder(*this, "Main", "Global Pools Manager", "Effects", "Bare")),
              (std::vector<std::string>{"Effects - Bare_1", "Effects - Bare_2"}))
        << "an entry without a template makes empty objects";

    // Child 1 is the second instance, so its stamp must carry the number 2 and point back to its
    // own transform.
    auto* stamp = sparks->GetChild(1)->Owner().GetComponent<PoolView>();
    ASSERT_NE(stamp, nullptr);
    EXPECT_EQ(stamp->PoolName, "Effects");
    EXPECT_EQ(stamp->PrefabName, "Spark");
    EXPECT_EQ(stamp->ObjectName, "Spark_2");
    EXPECT_EQ(stamp->ObjectTransform, sparks->GetChild(1));

    EXPECT_EQ(controller->Spawn(QVPrefab("Effects", "Spark"), {}), sparks->GetChild(0)) << "the earliest idle one";
}

TEST_F(PoolsFixture, EachSceneLoadPreloadsTheGlobalPoolsAndThatScenesOwn) {
    module->Pools = {PoolOf("Effects", {Entry("Spark", "Spark", 2)}), PoolOf("Arena", {Entry("Debris", "Rocket", 1)}, kArena)};
    Start();
    // Loading Main made two Sparks. Loading Arena makes two more under the same holder in Main,
    // which gives the 4 below.
    EXPECT_EQ(Holder(*this, "Main", "Global Pools Manager", "Effects", "Spark")->ChildCount(), 2);
    EXPECT_EQ(controller->Pools(), (std::vector<QVPool>{QVPool("Effects")})) << "the Arena pool has no record yet";

    LoadArena();
    EXPECT_EQ(Holder(*this, "Main", "Global Pools Manager", "Effects", "Spark")->ChildCount(), 4);
    // The manager's name starts with a space, and the lookup compares the exact text.
    engine::Transform* debris = Holder(*this, "Arena", " Arena Pools Manager", "Arena", "Debris");
    ASSERT_NE(debris, nullptr) << "the scene's manager lives in that scene";
    // The instance is named after its template, Rocket, and not after its entry, Debris.
    EXPECT_EQ(ChildNames(*debris), (std::vector<std::string>{"Rocket_1"}));
    EXPECT_EQ(controller->Pools(), (std::vector<QVPool>{QVPool("Effects"), QVPool("Arena")}));

    // The scene takes its holders and instances along; a new load builds them again.
    world.Scenes().UnloadScene(world.Scenes().GetSceneByName("Arena"));
    LoadArena();
    debris = Holder(*this, "Arena", " Arena Pools Manager", "Arena", "Debris");
    ASSERT_NE(debris, nullptr);
    // Numbering starts again at 1 after the reload, and the pool lists Debris once, so nothing of
    // the unloaded scene is counted.
    EXPECT_EQ(ChildNames(*debris), (std::vector<std::string>{"Rocket_1"}));
    EXPECT_EQ(controller->PoolPrefabs(QVPool("Arena")), (std::vector<QVPrefab>{QVPrefab("Arena", "Debris")}));
}

TEST_F(PoolsFixture, ASceneBoundPoolOutsideItsSceneCannotSpawn) {
    module->Pools = {PoolOf("Arena", {Entry("Debris", "Rocket")}, kArena)};
    Start();
    EXPECT_THROW(controller->Spawn(QVPrefab("Arena", "Debris"), {}), QV::Core::NullReferenceError);
    // The failed spawn must not leave an empty record of the pool behind.
    EXPECT_TRUE(controller->Pools().empty());
    LoadArena();
    EXPECT_NE(controller->Spawn(QVPrefab("Arena", "Debris"), {}), nullptr);
}

TEST_F(PoolsFixture, PoolPrefabsListsTheSingleRecordsOfARuntimePool) {
    module->Pools = {PoolOf("Effects", {Entry("Spark", "Spark", 1), Variations("Mixed", VariativePrefabsTypes::Random, {"X"}),
                                        Entry("Rocket", "Rocket", 1)})};
    Start();
    // Mixed is a variative entry and is left out; the others keep the order of the asset.
    EXPECT_EQ(controller->PoolPrefabs(QVPool("Effects")),
              (std::vector<QVPrefab>{QVPrefab("Effects", "Spark"), QVPrefab("Effects", "Rocket")}));
    // A default key gives an empty list, while a name that matches no pool throws.
    EXPECT_TRUE(controller->PoolPrefabs(QVPool()).empty());
    EXPECT_THROW(controller->PoolPrefabs(QVPool("Nowhere")), QV::Core::NullReferenceError);
}

TEST_F(PoolsFixture, WithoutTheModuleAssetEverySpawnOfAKeyFails) {
    // Start() is not used here because it would register a module. The service still resolves, and
    // the missing asset is reported as a logged error.
    engine::Resources::SetRoot(ZARVO_TEST_DATA);  // no PoolsModule there
    LoadRoot([](QV::Core::QVContextRoot& r) {
        r.BindingsSetup = {QV::Core::QVBindingSetupContainer("QV.Modules.Pools.QVPoolsModuleBindingsSetup")};
    });
    auto pools = root->Container().Resolve<IPoolsCommand>();
    EXPECT_TRUE(log->Contains("PoolsModule", engine::LogLevel::Error));
    // A default key returns nullptr even now; only a key with names needs the module and throws.
    EXPECT_EQ(pools->Spawn(QVPrefab(), {}), nullptr);
    EXPECT_THROW(pools->Spawn(QVPrefab("Effects", "Spark"), {}), QV::Core::NullReferenceError);
    EXPECT_THROW(pools->DespawnAll(QVPrefab("Effects", "Spark"), false), QV::Core::NullReferenceError);
}

}  // namespace
}  // namespace QV::Modules::Pools::testing
