/*
 * Tests the pools module as data and as the source of its model. Designer JSON is read into a
 * PoolsModule and checked for values and defaults, the game's own asset is loaded through the
 * usual loader, and the last tests follow how a model is chosen by platform, or switched at run
 * time, and then used by Spawn.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "QV.Core/Modules/qv_modules_utils.h"
#include "engine/core/application.h"
#include "engine/core/capturing_log_sink.h"
#include "pools_fixture.h"

namespace QV::Modules::Pools::testing {
namespace {

TEST(PoolsModule, ReadsTheDesignerAssetKeepingDefaultsForAbsentMembers) {
    // The text leaves members out on purpose: Spark has no PreloadCount, Bare has only a name, and
    // Effects has no PoolScene. Enums are written as numbers, so PrefabsType 1 must read as
    // Variative and Platform 5 as Android.
    const auto json = nlohmann::ordered_json::parse(R"({
        "Pools": [
            {"Name": "Effects", "Prefabs": [{"Name": "Spark", "Prefab": "Spark", "MaxCount": 4}, {"Name": "Bare"}]},
            {"Name": "Arena", "PoolScene": {"Name": "Arena", "Path": "Scenes/Arena"},
             "Prefabs": [{"Name": "Debris", "PrefabsType": 1, "VariativeGeneration": 1, "Variations": ["X", "Y"], "PreloadCount": 2}]}
        ],
        "modelsContainers": [{"Platform": 5, "Model": {"scriptTypeName": "Tests.AndroidModel"}}]
    })");
    PoolsModule module;
    from_json(json, module);
    ASSERT_EQ(module.Pools.size(), 2u);
    const PrefabContainer& spark = module.Pools[0].Prefabs[0];
    EXPECT_EQ(spark.Prefab.name, "Spark");
    EXPECT_EQ(spark.PreloadCount, 1) << "a new entry preloads one instance";
    EXPECT_EQ(spark.MaxCount, 4);
    const PrefabContainer& bare = module.Pools[0].Prefabs[1];
    EXPECT_TRUE(bare.Prefab.IsNone());
    EXPECT_EQ(bare.PrefabsType, PrefabsTypes::Single);
    EXPECT_EQ(bare.MaxCount, 0) << "no cap";
    EXPECT_FALSE(module.Pools[0].PoolScene.Exists()) << "a global pool";

    const PrefabContainer& debris = module.Pools[1].Prefabs[0];
    EXPECT_TRUE(module.Pools[1].PoolScene.Exists());
    EXPECT_EQ(debris.PrefabsType, PrefabsTypes::Variative);
    EXPECT_EQ(debris.VariativeGeneration, VariativePrefabsTypes::RandomExcept);
    // Variations are plain strings in the asset and become templates in the same order.
    EXPECT_EQ(debris.Variations, (std::vector<engine::ObjectTemplate>{{"X"}, {"Y"}}));
    EXPECT_EQ(debris.PreloadCount, 2);
    ASSERT_EQ(module.ModelsContainers().size(), 1u);
    EXPECT_EQ(module.ModelsContainers()[0].Platform, QV::Core::QVFrameworkPlatforms::Android);
}

TEST(PoolsModule, TheGamesAssetLoadsWithOneGlobalPoolWithoutCapsOnRocketsAndDuplicates) {
    engine::World world;
    engine::ScopedLogCapture log;
    auto module = QV::Core::QVModulesUtils::LoadModule<PoolsModule>();
    ASSERT_NE(module, nullptr);
    std::vector<std::string> pools;
    for (const auto& pool : module->Pools) {
        pools.push_back(pool.Name);
        EXPECT_FALSE(pool.PoolScene.Exists());
    }
    // The whole list is compared, so adding or renaming a pool in the asset fails here.
    EXPECT_EQ(pools, (std::vector<std::string>{"Game"}));
    for (const auto& entry : module->Pools.front().Prefabs) {
        if (entry.Name == "Rocket" || entry.Name == "DuplicateEnemy") {
            // Zero means no cap, so spawning these two is never limited by a count.
            EXPECT_EQ(entry.MaxCount, 0) << entry.Name;
        }
    }
}

TEST(PoolsModule, AFittingModelEntryThatNamesNoTypeIsAnError) {
    engine::World world;
    PoolsModule module;
    module.modelsContainers = {{QV::Core::QVFrameworkPlatforms::Android, QV::Core::QVScriptAsset("")}};
    // An entry is looked at only when its platform fits, so on Linux the incomplete Android entry
    // is passed over and the default model is used.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    EXPECT_NE(std::dynamic_pointer_cast<DefaultPoolsModel>(module.GetModel()), nullptr) << "another platform's entry";
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    // The same module object now throws, which shows that the choice is made again on each call
    // and not kept from the first.
    EXPECT_THROW(module.GetModel(), QV::Core::ModelChoiceError);
}

TEST_F(PoolsFixture, ASwitchedModelMakesTheInstances) {
    struct TaggingModel : IPoolsModel {
        engine::SceneObject* Instantiate(const engine::ObjectTemplate& objectTemplate) override {
            engine::SceneObject* copy = engine::World::Current().Instantiate(objectTemplate);
            copy->SetTag("Tagged");
            return copy;
        }
    };
    // Entry() preloads nothing by default, so no Rocket exists before the switch and the spawned
    // one has to come from the new model.
    module->Pools = {PoolOf("Effects", {Entry("Rocket", "Rocket")})};
    Start();
    controller->SwitchModel(std::make_shared<TaggingModel>());
    EXPECT_TRUE(controller->Spawn(QVPrefab("Effects", "Rocket"), {})->Owner().CompareTag("Tagged"));
}

}  // namespace
}  // namespace QV::Modules::Pools::testing
