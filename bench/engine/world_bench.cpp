// Frame cost of the scene core: one World::Step over many updating components, and container
// resolution of a bound singleton.

#include <benchmark/benchmark.h>

#include "engine/di/container.h"
#include "engine/scene/world.h"

namespace {

class Spinner : public engine::Component {
protected:
    void Update() override { GetTransform().Rotate({0, 0, 1}); }
};

void BM_WorldStep(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < state.range(0); ++i) world.CreateObject("spinner").AddComponent<Spinner>();
    world.Step(1.0f / 60.0f);
    for (auto _ : state) world.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WorldStep)->Arg(100)->Arg(1000)->Arg(10000);

struct IService {
    virtual ~IService() = default;
};
struct Service : IService {};

void BM_ContainerResolve(benchmark::State& state) {
    engine::Container container;
    container.Bind<IService>().To<Service>().AsSingle();
    for (auto _ : state) benchmark::DoNotOptimize(container.Resolve<IService>());
}
BENCHMARK(BM_ContainerResolve);

}  // namespace

BENCHMARK_MAIN();
