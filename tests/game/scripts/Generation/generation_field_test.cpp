/*
 * Runs a real GenerationController over the fixture's recording pools and checks which bodies it
 * lists as being on the field and which pool calls it makes. The tests put duplicates and rockets
 * out through the controller, then read its lists, the positions in the world and the text log of
 * the pools. Bodies leave the field through the controller, through StopGeneration or by being
 * destroyed in the world, and the lists have to follow in all three cases.
 */
#include "engine/core/capturing_log_sink.h"
#include "generation_fixture.h"

namespace MX::Scripts::Generation::testing {
namespace {

struct GenerationFieldTest : GenerationFixture {
    // Runs before the test body, so the enemy type is in the settings by the time Make()
    // initialises a controller.
    void SetUp() override { Configure({EnemyTypes::Duplicator}); }
};

TEST_F(GenerationFieldTest, DuplicatesAppearWithinReachOfThePointOnThePlane) {
    // A fixed seed makes the 200 random points the same on each run, so the lower bound on the
    // distance below cannot fail by chance.
    engine::Random::InitState(21);
    auto controller = Make();
    const engine::Vector3 point(2.0f, -1.0f, 5.0f);
    float farthest = 0.0f;
    for (int i = 0; i < 200; ++i) controller->CreateDublicateEnemy(point);
    ASSERT_EQ(controller->GenearatedDublicateEnemies().size(), 200u);
    for (const engine::Transform* duplicate : controller->GenearatedDublicateEnemies()) {
        const engine::Vector3 at = duplicate->Position();
        // The point lies at z = 5, yet the duplicates must sit at exactly 0. The distance is
        // therefore measured on x and y alone.
        EXPECT_EQ(at.z, 0.0f);
        farthest = std::max(farthest, engine::Vector2::Distance(at.XY(), point.XY()));
    }
    // The slack of 1e-5 covers float rounding for a point on the rim of the 1.5 radius.
    EXPECT_LE(farthest, 1.5f + 1e-5f);
    EXPECT_GT(farthest, 1.2f) << "the whole disc is used";
    EXPECT_EQ(pools->calls.front(), "Spawn Game/DuplicateEnemy");
}

TEST_F(GenerationFieldTest, ARefusedSpawnIsNotListed) {
    auto controller = Make();
    pools->refuse = true;
    controller->CreateDublicateEnemy({});
    controller->CreateRocket({});
    // The fake logs a call before refusing it, so this proves that both spawns were tried and that
    // the empty lists come from the null results.
    EXPECT_EQ(pools->calls, (std::vector<std::string>{"Spawn Game/DuplicateEnemy", "Spawn Game/Rocket"}));
    EXPECT_TRUE(controller->GenearatedDublicateEnemies().empty());
    EXPECT_TRUE(controller->GeneratedRockets().empty());
}

TEST_F(GenerationFieldTest, DestroyingDespawnsWithoutResetAndUnlists) {
    auto controller = Make();
    controller->CreateRocket({1, 1, 0});
    controller->CreateRocket({2, 2, 0});
    // The pointer stays usable after DestroyRocket because the fake logs a despawn and leaves the
    // object in the world. The shorter list is thus the controller's own doing.
    engine::Transform* first = controller->GeneratedRockets()[0];
    EXPECT_EQ(first->Position(), engine::Vector3(1, 1, 0));
    controller->DestroyRocket(first);
    ASSERT_EQ(controller->GeneratedRockets().size(), 1u);
    EXPECT_EQ(controller->GeneratedRockets()[0]->Position(), engine::Vector3(2, 2, 0));
    EXPECT_EQ(pools->calls.back(), "Despawn Game/Rocket");

    controller->CreateDublicateEnemy({});
    // The controller is not told about this removal, so its list has to drop the body without a
    // Destroy call of its own.
    world.Destroy(controller->GenearatedDublicateEnemies()[0]->Owner());
    world.FlushDestroyed();
    EXPECT_TRUE(controller->GenearatedDublicateEnemies().empty()) << "a destroyed body is no longer on the field";
}

TEST_F(GenerationFieldTest, StoppingClearsTheFieldAndTheCycleThenAnnouncesIt) {
    auto controller = Make();
    int stops = 0;
    auto connection = controller->OnStopGeneration().Connect([&] {
        ++stops;
        // Checked inside the handler: the list must be empty when the event is raised, not just
        // once StopGeneration has returned.
        EXPECT_TRUE(controller->GeneratedEnemies().empty());
    });
    controller->StopGeneration();
    EXPECT_TRUE(pools->calls.empty()) << "nothing on the field: no despawn";
    EXPECT_EQ(stops, 1);

    controller->CreateDublicateEnemy({});
    controller->CreateRocket({});
    // Drops the two spawn entries, so the comparison below covers the stop alone, including its
    // order: duplicates before rockets.
    pools->calls.clear();
    controller->StopGeneration();
    EXPECT_EQ(pools->calls, (std::vector<std::string>{"DespawnAll Game/DuplicateEnemy", "DespawnAll Game/Rocket"}));
    EXPECT_TRUE(controller->GenearatedDublicateEnemies().empty());
    EXPECT_TRUE(controller->GeneratedRockets().empty());
    EXPECT_EQ(stops, 2);
}

TEST_F(GenerationFieldTest, StartingAnnouncesAndMissingAssetsActAsDefaults) {
    auto controller = Make();
    int starts = 0;
    auto connection = controller->OnStartGeneration().Connect([&] { ++starts; });
    controller->StartGeneration();
    EXPECT_EQ(starts, 1);

    engine::ScopedLogCapture log;
    GenerationController bare(enemy, pools, nullptr, nullptr);
    // This controller shares the enemy object with the first one, so the type read below is what
    // initialisation without settings leaves there.
    engine::Container container;
    container.Inject(bare);
    EXPECT_EQ(enemy->CurrentEnemyType(), EnemyTypes::None) << "default settings configure no type";
    pools->calls.clear();
    bare.CreateRocket({});
    EXPECT_EQ(pools->calls, (std::vector<std::string>{"Spawn "})) << "the none key goes to the pools, whose rule applies";
}

}  // namespace
}  // namespace MX::Scripts::Generation::testing
