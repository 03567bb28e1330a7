// The cost of one headless frame of the game as it starts (the Main scene and its menus): "step"
// is the simulation alone, as headless runs do for the frames they do not capture; "drawn" adds
// the software drawing of the 1080x1920 frame, clear and present included, every frame drawn as a
// window without a GPU draws them (what changed since the previous frame is redrawn). Goals on
// one core: under 0.5 ms and under 8 ms.
// Run: build/bench/game/menu_frame_bench

#include <benchmark/benchmark.h>

#include <memory>

#include "app/type_registration.h"
#include "engine/core/color.h"
#include "engine/core/log.h"
#include "engine/platform/display.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "game/scene/main_scene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The Main scene after its menus have come in (two seconds).
struct MenuScene {
    engine::ScopedPreferenceStore store;
    std::unique_ptr<engine::Display> display = engine::Display::Open({true});
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();

    MenuScene() {
        zarvo::RegisterAllTypes();
        world->Service<engine::RenderSystem>().SetGraphics(&display->GetGraphics());
        MX::Scene::RegisterScenes(world->Scenes(), MX::Scene::SceneOptions{});
        world->Scenes().LoadScene(MX::Scene::kMainScene);
        for (int frame = 0; frame < 120; ++frame) Frame(false);
    }
    ~MenuScene() { world.reset(); }

    void Frame(bool drawn) {
        world->SetDrawing(drawn);
        if (drawn) display->Clear(engine::Color::Black());
        world->Step(kFrame);
        if (drawn) display->Present();
    }
};

void BM_MenuFrameStep(benchmark::State& state) {
    MenuScene scene;
    for (auto _ : state) scene.Frame(false);
}
BENCHMARK(BM_MenuFrameStep)->Unit(benchmark::kMillisecond);

void BM_MenuFrameDrawn(benchmark::State& state) {
    MenuScene scene;
    for (auto _ : state) scene.Frame(true);
}
BENCHMARK(BM_MenuFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
