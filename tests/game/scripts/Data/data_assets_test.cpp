/*
 * Checks how the game's data records are read from JSON: what absent members leave behind, what
 * the shipped assets hold, and what happens when an asset is missing or damaged. from_json fills a
 * record that already exists and throws on a value it cannot accept. LoadDataAsset looks an asset
 * up by name and returns a shared record; when loading fails it logs an error and hands out
 * defaults, so these callers still get a record to work with.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/capturing_log_sink.h"
#include "game/scripts/Data/data_assets.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Data/generation_settings_data.h"
#include "game/scripts/Data/themes_settings_data.h"
#include "tests/engine/render/scoped_assets_root.h"

namespace MX::Scripts::Data {
namespace {

using engine::Color;
using engine::Resources;
using Enemy::Configuration::EnemyTypes;

TEST(DataAssets, AnEmptyObjectGivesExactlyTheDefaults) {
    const auto empty = nlohmann::ordered_json::object();
    GenerationSettingsData generation;
    // -1 is not the default, which is 3. Finding it unchanged after the read shows that an absent
    // member is skipped, not reset.
    generation.MaxEnemies = -1;
    from_json(empty, generation);
    EXPECT_TRUE(generation.Enemies.empty());
    EXPECT_EQ(generation.InternalMechanicsLoops, engine::Vector2(1, 5));
    EXPECT_EQ(generation.GenerationInterval, engine::Vector2(0, 0));
    EXPECT_EQ(generation.InternalGenerationAwait, engine::Vector2(0, 0));
    EXPECT_EQ(generation.MaxEnemies, -1) << "absent members are left as they are";
    EXPECT_EQ(GenerationSettingsData{}.MaxEnemies, 3);
    EXPECT_EQ(generation.MaxRockets, 15);
    EXPECT_FLOAT_EQ(generation.RocketsGenerationDelay, 0.2f);
    EXPECT_TRUE(generation.ResizerSizes.empty());
    EXPECT_FLOAT_EQ(generation.DelayBetweenResizing, 2.5f);
    EXPECT_FLOAT_EQ(generation.MinVisibilityDistance, 8.0f);

    SizeContainer size;
    from_json(empty, size);
    EXPECT_EQ(size.Size, 1.0f);
    EXPECT_EQ(size.Speed, 10.0f);
    EXPECT_EQ(size.TrailCurve.Keys(), (std::vector<engine::CurveKey>{{0.0f, 0.9f}, {1.0f, 0.4f}}));
    EXPECT_TRUE(size.SizeSwitchSound.IsNone());

    Enemy::Configuration::EnemyContainer enemy;
    from_json(empty, enemy);
    EXPECT_EQ(enemy.EnemyType, EnemyTypes::Duplicator);
    EXPECT_EQ(enemy.EnemyColor, Color::White());
    EXPECT_EQ(enemy.EnemySpeed.Min, 0.0f);
    EXPECT_EQ(enemy.EnemySpeed.Max, 0.0f);
    EXPECT_EQ(enemy.EvolutionTime, 300.0f);
    // Both ends of the speed range are 0, so the speed is 0 here too.
    EXPECT_EQ(enemy.GetSpeed(100.0f), 0.0f);

    ThemesSettingsData themes;
    from_json(empty, themes);
    EXPECT_EQ(themes.DayColor, Color::White());
    EXPECT_EQ(themes.NightColor, Color::Black());
    EXPECT_TRUE(themes.PlayerColors.empty());

    GameSettingsData keys;
    from_json(empty, keys);
    EXPECT_TRUE(keys.GameMenu.IsNone());
    EXPECT_TRUE(keys.PaparazziAchievement.IsNone());
    EXPECT_TRUE(keys.SoundMuted.empty());
}

TEST(DataAssets, TheShippedAssetsHoldTheDesignersValues) {
    // Reads the real asset, so a change of balance in the JSON has to be repeated in the values
    // below.
    const auto generation = LoadDataAsset<GenerationSettingsData>("GenerationSettingsData");
    // The size is asserted first, because the loop below indexes six entries.
    ASSERT_EQ(generation->Enemies.size(), 6u);
    struct Expected {
        EnemyTypes type;
        float min, max;
    };
    // Compared by position, so the order of the enemies in the asset counts as well as their
    // speeds.
    const Expected expected[] = {{EnemyTypes::Duplicator, 5, 11}, {EnemyTypes::Rocketer, 4, 9},  {EnemyTypes::Invisibler, 5, 11},
                                 {EnemyTypes::Resizer, 5, 10},    {EnemyTypes::Rewinder, 5, 11}, {EnemyTypes::Deciherzer, 6, 6}};
    for (std::size_t i = 0; i < 6; ++i) {
        const auto& enemy = generation->Enemies[i];
        EXPECT_EQ(enemy.EnemyType, expected[i].type) << i;
        EXPECT_EQ(enemy.EnemySpeed.Min, expected[i].min) << i;
        EXPECT_EQ(enemy.EnemySpeed.Max, expected[i].max) << i;
        EXPECT_EQ(enemy.EvolutionTime, 300.0f) << i;
    }
    ASSERT_EQ(generation->ResizerSizes.size(), 3u);
    EXPECT_EQ(generation->ResizerSizes[2].Name, "Huge");
    EXPECT_EQ(generation->ResizerSizes[2].Size, 2.0f);
    EXPECT_EQ(generation->ResizerSizes[2].Speed, 6.0f);
    // Differs from the default of (1, 5), so this value must have come from the asset.
    EXPECT_EQ(generation->InternalMechanicsLoops, engine::Vector2(2, 4));

    const auto themes = LoadDataAsset<ThemesSettingsData>("ThemesSettingsData");
    EXPECT_EQ(themes->NightColor, Color(0.08f, 0.08f, 0.10f, 1.0f));
    // A lower bound only: further player colours can be added without touching this test.
    EXPECT_GE(themes->PlayerColors.size(), 5u);

    const auto keys = LoadDataAsset<GameSettingsData>("GameSettingsData");
    EXPECT_EQ(keys->DuplicateEnemyPrefab, QV::Modules::Pools::QVPrefab("Game", "DuplicateEnemy"));
    // A prefab is named by a list of parts, here the group "Game" and then "Rocket".
    EXPECT_EQ(keys->RocketPrefab.Names(), (std::vector<std::string>{"Game", "Rocket"}));
    EXPECT_FALSE(keys->IsFirstRunSetting.IsNone());
    EXPECT_EQ(keys->MusicMuted, "MusicMuted");
}

TEST(DataAssets, AnAssetThatCannotBeLoadedIsReportedByNameAndReplacedByDefaults) {
    engine::testing::ScopedAssetsRoot assets("Resources");
    // Only the themes asset is written, so the generation asset is missing. This one is valid
    // JSON, but with a string where a colour belongs.
    assets.Write("Resources/ThemesSettingsData.json", R"({"DayColor": "white"})");
    engine::ScopedLogCapture log;

    const auto missing = LoadDataAsset<GenerationSettingsData>("GenerationSettingsData");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->MaxRockets, 15);
    EXPECT_TRUE(log->Contains("'GenerationSettingsData' could not be loaded", engine::LogLevel::Error));
    // The record made after a failed load is kept: the second call returns the same pointer, not
    // another set of defaults.
    EXPECT_EQ(LoadDataAsset<GenerationSettingsData>("GenerationSettingsData"), missing) << "one shared record";

    const auto damaged = LoadDataAsset<ThemesSettingsData>("ThemesSettingsData");
    ASSERT_NE(damaged, nullptr);
    // White is the default of DayColor, not a reading of the word "white"; the logged error below
    // tells the two apart.
    EXPECT_EQ(damaged->DayColor, Color::White());
    EXPECT_TRUE(log->Contains("'ThemesSettingsData' could not be loaded"));
}

TEST(DataAssets, AnEnemyTypeOutsideTheEnumerationIsADamagedAsset) {
    Enemy::Configuration::EnemyContainer enemy;
    // The values just outside both ends are refused with an exception, while 6, the last
    // enumerator, is accepted below. Without this check a bad number would become an enemy type
    // that no enumerator names.
    EXPECT_THROW(from_json(nlohmann::ordered_json::parse(R"({"EnemyType": 7})"), enemy), nlohmann::json::out_of_range);
    EXPECT_THROW(from_json(nlohmann::ordered_json::parse(R"({"EnemyType": -1})"), enemy), nlohmann::json::out_of_range);
    from_json(nlohmann::ordered_json::parse(R"({"EnemyType": 6})"), enemy);
    EXPECT_EQ(enemy.EnemyType, EnemyTypes::Deciherzer);
}

}  // namespace
}  // namespace MX::Scripts::Data
