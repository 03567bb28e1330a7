/*
 * Covers awkward moments in the life of a pooled instance: disabled views, inactive parents, a
 * despawn from inside a spawn hook, and spawns made in the middle of a frame. The tests share one
 * pool whose Spark entry preloads one instance and allows three. Probe views on Spark and its
 * child Glow write to the shared journal, so the order of the hooks can be compared as a list.
 */
#include <gtest/gtest.h>

#include "pools_fixture.h"

namespace QV::Modules::Pools::testing {
namespace {

const QVPrefab kSpark("Effects", "Spark");

struct FaultsTest : PoolsFixture {
    void SetUp() override {
        PoolsFixture::SetUp();
        module->Pools = {PoolOf("Effects", {Entry("Spark", "Spark", 1, 3)})};
        Start();
        // Empties the journal after the set-up, so it holds only what the test itself causes.
        Journal().clear();
    }
};

TEST_F(FaultsTest, EveryViewOfTheTreeIsInjectedBeforeItHearsOnSpawned) {
    controller->Spawn(kSpark, {});  // the preloaded instance
    controller->Spawn(kSpark, {});  // one made on demand
    // A probe without its injected member would add "(not injected)" to its line, so these plain
    // names prove the injection as well as the order, parent before child.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Spark_1.OnSpawned", "Glow.OnSpawned", "Spark_2.OnSpawned",
                                                   "Glow.OnSpawned"}));
}

TEST_F(FaultsTest, ASwitchedOffViewStillHearsItsDespawnAndNextSpawn) {
    engine::Transform* spark = controller->Spawn(kSpark, {});
    // Child 0 is Glow; only its probe is disabled and the object stays active.
    spark->GetChild(0)->Owner().GetComponent<SpawnProbe>()->SetEnabled(false);
    Journal().clear();
    controller->Despawn(spark, false);
    controller->Spawn(kSpark, {});
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Spark_1.OnDespawned", "Glow.OnDespawned", "Spark_1.OnSpawned",
                                                   "Glow.OnSpawned"}));
}

TEST_F(FaultsTest, AnInstanceUnderASwitchedOffParentIsStillInUse) {
    engine::SceneObject& ship = world.CreateObject("Ship");
    engine::Transform* first = controller->Spawn(kSpark, {}, &ship.GetTransform());
    ship.SetActive(false);
    engine::Transform* second = controller->Spawn(kSpark, {});
    EXPECT_NE(second, first) << "its own active flag is still on";
    ship.SetActive(true);
    controller->DespawnAll(kSpark, false);
    EXPECT_FALSE(first->Owner().ActiveSelf()) << "despawn-all reaches it too";
}

TEST_F(FaultsTest, AViewMayDespawnItsInstanceFromOnSpawned) {
    // This first round trip gets hold of the preloaded instance, so the callback is in place
    // before the spawn under test.
    engine::Transform* spark = controller->Spawn(kSpark, {});
    controller->Despawn(spark, false);
    spark->Owner().GetComponent<SpawnProbe>()->onSpawned = [this, spark] { controller->Despawn(spark, false); };
    Journal().clear();
    EXPECT_EQ(controller->Spawn(kSpark, {}), spark);
    EXPECT_FALSE(spark->Owner().ActiveSelf());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Spark_1.OnSpawned", "Spark_1.OnDespawned", "Glow.OnDespawned"}))
        << "the child, switched off already, hears no OnSpawned";
}

// Spawns one Spark the first time it runs and keeps what it got.
struct OneSpawn {
    std::shared_ptr<IPoolsCommand> pools;
    engine::Transform* spawned = nullptr;
    void Run() {
        // Runs once even though Update comes every frame; a second spawn would add journal lines.
        if (!spawned) spawned = pools->Spawn(kSpark, {1, 1, 0});
    }
};
struct UpdateSpawner : engine::Component {
    OneSpawn spawn;

protected:
    void Update() override { spawn.Run(); }
};

TEST_F(FaultsTest, SpawnsFromAnUpdateAndFromAContactCallStartTheirInstancesNextFrame) {
    auto* updater = world.CreateObject("Updater").AddComponent<UpdateSpawner>();
    updater->spawn.pools = controller;
    OneSpawn contact{controller};
    const auto hook = world.AddHook(engine::FrameStage::Contacts, [&] { contact.Run(); });
    world.Step(0.02f);
    // The hook holds a reference to the local `contact`, so it is removed before that goes out of
    // scope.
    world.RemoveHook(hook);
    ASSERT_TRUE(updater->spawn.spawned && contact.spawned);
    EXPECT_EQ(contact.spawned->Owner().Name(), "Spark_1") << "contacts come before updates";
    EXPECT_EQ(updater->spawn.spawned->Owner().Name(), "Spark_2");
    world.Step(0.02f);
    for (engine::Transform* spawned : {contact.spawned, updater->spawn.spawned}) {
        EXPECT_TRUE(spawned->Owner().ActiveSelf());
        EXPECT_TRUE(spawned->Owner().GetComponent<SpawnProbe>()->HasStarted());
    }
    // One OnSpawned for each view, although two frames have passed.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Spark_1.OnSpawned", "Glow.OnSpawned", "Spark_2.OnSpawned",
                                                   "Glow.OnSpawned"}));
}

}  // namespace
}  // namespace QV::Modules::Pools::testing
