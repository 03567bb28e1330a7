/*
 * Loads the Main scene in a world of its own, notes which pool instances exist after one frame,
 * then spawns once from each of eight prefab keys. A spawn passes if the view it returns was among
 * those noted, and the closing counts show that no instance was added.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "QV.Core/Root/qv_context_root.h"
#include "QV.Modules.Pools/pool_view.h"
#include "QV.Modules.Pools/pools_interfaces.h"
#include "app/type_registration.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "game/scene/main_scene.h"
#include "game/scripts/Data/game_settings_data.h"

namespace MX::Scene {
namespace {

// The game's pools preload each entry once the game is bound, so the first spawns of a run
// take preloaded instances and make nothing.
TEST(GamePools, EveryEntryIsPreloadedAndItsFirstSpawnMakesNothing) {
    // Declared before the world, so the store outlives everything in the scene that might use it.
    engine::ScopedPreferenceStore store;
    zarvo::RegisterAllTypes();
    engine::World world;
    RegisterScenes(world.Scenes(), SceneOptions{});
    world.Scenes().LoadScene(kMainScene);
    world.Step(1.0f / 60.0f);

    engine::Container& container = QV::Core::QVContextRoot::Instance()->Container();
    const auto settings = container.Resolve<Scripts::Data::GameSettingsData>();
    const auto pools = container.Resolve<QV::Modules::Pools::IPoolsCommand>();
    // Taken before the first spawn, since an instance made by a spawn could not be told from a
    // preloaded one afterwards.
    const std::vector<QV::Modules::Pools::PoolView*> preloaded =
        world.FindObjectsOfType<QV::Modules::Pools::PoolView>(true);
    for (const auto& key : {settings->WallContactPrefab, settings->EnemyDeathPrefab, settings->PlayerDeathPrefab,
                            settings->PrisonBreakPrefab, settings->NewRecordPrefab, settings->RocketExplosionPrefab,
                            settings->RocketPrefab, settings->DuplicateEnemyPrefab}) {
        engine::Transform* spawned = pools->Spawn(key, {});
        // Stops the test here on a null result, because the next line dereferences it.
        ASSERT_NE(spawned, nullptr) << key.Name();
        auto* view = spawned->Owner().GetComponent<QV::Modules::Pools::PoolView>();
        EXPECT_NE(std::find(preloaded.begin(), preloaded.end(), view), preloaded.end()) << key.Name();
    }
    // Eight keys and eight instances, so the pools hold nothing beyond the listed prefabs; a
    // prefab added to the pools needs a key above and a new count here.
    EXPECT_EQ(preloaded.size(), 8u);
    EXPECT_EQ(world.FindObjectsOfType<QV::Modules::Pools::PoolView>(true).size(), preloaded.size());
}

}  // namespace
}  // namespace MX::Scene
