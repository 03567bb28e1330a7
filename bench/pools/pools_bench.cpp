// Cost of the pools' hot path: one spawn plus one despawn of a preloaded instance (a root and a
// child, each with a view), over 10,000 cycles, and the heap allocations those cycles make.

#include <benchmark/benchmark.h>

#include "QV.Core/Root/qv_context_root.h"
#include "QV.Core/register_core_types.h"
#include "QV.Modules.Pools/pools_controller.h"
#include "QV.Modules.Pools/register_pools_types.h"
#include "bench/pools/allocation_counter.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/types/type_registry.h"

namespace {

// Sits on both the root and its child, so one spawn has two views to notify.
class SparkView : public QV::Core::QVView {
public:
    void OnSpawned() override { ++spawns; }
    int spawns = 0;
};

void BM_SpawnDespawn(benchmark::State& state) {
    QV::Core::RegisterCoreTypes(engine::TypeRegistry::Instance());
    QV::Modules::Pools::RegisterPoolsTypes(engine::TypeRegistry::Instance());
    // The resource registry is static and outlives this function, which the benchmark library may
    // call more than once. It is emptied here and again at the end so that one run's module does
    // not reach the next.
    engine::Resources::Clear();
    auto module = std::make_shared<QV::Modules::Pools::PoolsModule>();
    QV::Modules::Pools::PrefabContainer entry;
    entry.Name = "Spark";
    entry.Prefab = engine::ObjectTemplate{"Spark"};
    entry.PreloadCount = 4;
    QV::Modules::Pools::PoolContainer pool;
    pool.Name = "Effects";
    pool.Prefabs = {entry};
    module->Pools = {pool};
    engine::Resources::Register<QV::Modules::Pools::PoolsModule>("PoolsModule", module);

    engine::World world;
    world.Templates().Register("Spark", [&world](engine::SceneObject& root) {
        root.AddComponent<SparkView>();
        engine::SceneObject& glow = world.CreateObject("Glow");
        glow.GetTransform().SetParent(&root.GetTransform(), false);
        glow.AddComponent<SparkView>();
    });
    // Filled in by the scene's builder below, so the scene must be loaded before root is used.
    QV::Core::QVContextRoot* root = nullptr;
    world.Scenes().Register("Main", "Scenes/Main", [&](engine::Scene&) {
        root = world.CreateObject("ROOT").AddComponent<QV::Core::QVContextRoot>();
        root->BindingsSetup = {QV::Core::QVBindingSetupContainer("QV.Modules.Pools.QVPoolsModuleBindingsSetup")};
    });
    world.Scenes().LoadScene("Main");
    auto pools = root->Container().Resolve<QV::Modules::Pools::IPoolsCommand>();
    const QV::Modules::Pools::QVPrefab spark("Effects", "Spark");
    pools->Despawn(pools->Spawn(spark, {1, 2, 0}), false);  // lists reach their working size

    // Read after the warm-up cycle, so that building the world, preloading and the first growth of
    // the lists stay out of the figure.
    const long before = zarvo::bench::AllocationCount();
    for (auto _ : state) {
        engine::Transform* spawned = pools->Spawn(spark, {1, 2, 0});
        pools->Despawn(spawned, false);
        benchmark::DoNotOptimize(spawned);
    }
    // An average over the cycles: 20,000 allocations in 10,000 cycles show as 2, and a single late
    // one as 0.0001 rather than vanishing.
    state.counters["allocations per cycle"] =
        static_cast<double>(zarvo::bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
    engine::Resources::Clear();
}
// The iteration count is fixed so that a rare allocation is divided by the same number of cycles
// in every run; a count chosen by the library would shift the average.
BENCHMARK(BM_SpawnDespawn)->Iterations(10000)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
