/*
 * Checks how the generation controller picks enemy types: at random, but with each endless type
 * once per cycle. Making a controller already performs the first draw. After that GenerateNewEnemy
 * either takes the named type or, given None, draws one. The results are read from the
 * controller's list and from the current type written to the enemy data, and the random seed is
 * set before the controller is made wherever a draw matters.
 */
#include <set>

#include "engine/core/capturing_log_sink.h"
#include "generation_fixture.h"

namespace MX::Scripts::Generation::testing {
namespace {

using enum EnemyTypes;

// Deciherzer is missing because it belongs to the music mode and must not come up in an endless
// cycle.
const std::vector<EnemyTypes> kEndlessTypes = {Duplicator, Rocketer, Invisibler, Resizer, Rewinder};

struct GenerationCycleTest : GenerationFixture {
    // The types of `count` draws after the one the controller made at its start.
    static std::vector<EnemyTypes> Draws(GenerationController& controller, int count) {
        std::vector<EnemyTypes> draws;
        for (int i = 0; i < count; ++i) {
            controller.GenerateNewEnemy(None);
            // The newest type stands at the back of the list, also when a new cycle has just
            // begun.
            draws.push_back(controller.GeneratedEnemies().back());
        }
        return draws;
    }
};

TEST_F(GenerationCycleTest, EachCycleHandsOutEveryEndlessTypeOnceAndNeverTheMusicModeType) {
    struct Case {
        const char* label;
        std::vector<EnemyTypes> configured;
    };
    std::vector<EnemyTypes> withMusicMode = kEndlessTypes;
    withMusicMode.push_back(Deciherzer);
    const Case cases[] = {{"with Deciherzer", withMusicMode}, {"without Deciherzer", kEndlessTypes}};
    for (const Case& c : cases) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            engine::Random::InitState(seed);
            Configure(c.configured);
            auto controller = Make();
            // The draw made at the start belongs to the first cycle. With 14 more there are 15,
            // three full cycles of five: draws 0 to 4, 5 to 9 and 10 to 14.
            std::vector<EnemyTypes> drawn = {enemy->CurrentEnemyType()};
            for (EnemyTypes type : Draws(*controller, 14)) drawn.push_back(type);
            for (std::size_t cycle = 0; cycle < 3; ++cycle) {
                const std::set<EnemyTypes> once(drawn.begin() + 5 * cycle, drawn.begin() + 5 * cycle + 5);
                EXPECT_EQ(once, std::set<EnemyTypes>(kEndlessTypes.begin(), kEndlessTypes.end()))
                    << c.label << ", seed " << seed << ", cycle " << cycle;
            }
        }
    }
}

TEST_F(GenerationCycleTest, TheFirstTypeIsPickedAtStartWrittenAsCurrentAndAnnounced) {
    engine::Random::InitState(3);
    Configure({Duplicator, Rocketer, Duplicator});
    auto controller = Make();
    EXPECT_EQ(controller->Enemies(), (std::vector<EnemyTypes>{Duplicator, Rocketer})) << "a type configured twice counts once";
    // The list opens with Deciherzer although it was neither configured nor drawn here, so the
    // last draw has to be read from the back.
    EXPECT_EQ(controller->GeneratedEnemies().front(), Deciherzer);
    EXPECT_EQ(controller->GeneratedEnemies().back(), enemy->CurrentEnemyType());

    std::vector<EnemyTypes> announced;
    // Connected after the first draw, so only the two calls below are announced to it.
    auto connection = controller->OnGenerateNewEnemy().Connect([&](EnemyTypes type) { announced.push_back(type); });
    controller->GenerateNewEnemy(Rewinder);
    EXPECT_EQ(enemy->CurrentEnemyType(), Rewinder) << "a named type is taken as given";
    controller->GenerateNewEnemy(None);
    EXPECT_EQ(announced, (std::vector<EnemyTypes>{Rewinder, enemy->CurrentEnemyType()}));
}

TEST_F(GenerationCycleTest, ANamedMusicModeTypeJoinsTheCycleOnceAndTheNextDrawsComeFromTheRest) {
    engine::Random::InitState(5);
    Configure({Duplicator, Rocketer, Invisibler, Resizer, Rewinder, Deciherzer});
    auto controller = Make();
    // Stopping clears the first draw from the list, which would otherwise stand beside Deciherzer
    // in the check below.
    controller->StopGeneration();
    controller->GenerateNewEnemy(Deciherzer);
    controller->GenerateNewEnemy(Deciherzer);
    EXPECT_EQ(controller->GeneratedEnemies(), (std::vector<EnemyTypes>{Deciherzer}));
    // The named type uses up none of the endless ones, so five draws still have to give all five.
    const auto draws = Draws(*controller, 5);
    EXPECT_EQ(std::set<EnemyTypes>(draws.begin(), draws.end()), std::set<EnemyTypes>(kEndlessTypes.begin(), kEndlessTypes.end()));
}

TEST_F(GenerationCycleTest, TheCycleNeverRunsDryWhateverTheCallersName) {
    engine::Random::InitState(9);
    Configure({Duplicator, Rocketer, Deciherzer});
    auto controller = Make();
    for (int i = 0; i < 200; ++i) {
        // Mixes named types with free draws: 0, 3 and 6 name Deciherzer, 7 and 14 name Rocketer,
        // and 1, 2, 4 and 5 leave the choice open. The cycle has to renew itself even when callers
        // use types up out of turn.
        controller->GenerateNewEnemy(i % 3 == 0 ? Deciherzer : (i % 7 == 0 ? Rocketer : None));
        ASSERT_NE(enemy->CurrentEnemyType(), None) << "draw " << i;
        // Three types are configured, so a longer list would mean that named types are entered
        // twice.
        ASSERT_LE(controller->GeneratedEnemies().size(), 3u) << "draw " << i;
    }

    Configure({Deciherzer});
    auto musicOnly = Make();
    EXPECT_EQ(enemy->CurrentEnemyType(), Deciherzer) << "the only configured type is handed out, not None";
    musicOnly->GenerateNewEnemy(None);
    EXPECT_EQ(enemy->CurrentEnemyType(), Deciherzer);
}

TEST_F(GenerationCycleTest, NoConfiguredTypeIsReportedAndHandsOutNone) {
    // Capturing starts before the controller is made, because the error is reported during its
    // first draw.
    engine::ScopedLogCapture log;
    Configure({});
    auto controller = Make();
    EXPECT_EQ(enemy->CurrentEnemyType(), None);
    EXPECT_TRUE(log->Contains("Please enable at least one Enemy", engine::LogLevel::Error));
}

}  // namespace
}  // namespace MX::Scripts::Generation::testing
