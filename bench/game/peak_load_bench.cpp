// The cost of one frame of a run at its busiest: the real Main scene in a run with the main
// enemy, 3 duplicate bodies and 15 rockets with their trails on the field, and the effects
// their hits leave. Bodies that end are replaced at once through the generation controller, so
// the load holds for the whole measurement (the tutorial is marked done, so the run is a
// full one with the enemy's mechanics cycling) (the top-up is part of the figure, as spawning is in
// play). "logic" is update + physics + contacts, as headless runs do (goal on one core: under
// 0.3 ms); "drawn" adds the software drawing of the 1080x1920 frame, clear and present
// included, every frame drawn (what changed since the previous frame is redrawn; goal: under 4 ms). The counters report the bodies on the field.
// Run: build/bench/game/peak_load_bench

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <string>

#include "QV.Core/Root/qv_context_root.h"
#include "QV.Modules.Settings/Controller/i_settings_command.h"
#include "app/type_registration.h"
#include "engine/core/color.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/platform/display.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "game/scene/main_scene.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Game/game_interfaces.h"
#include "game/scripts/Generation/generation_interfaces.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::size_t kDuplicates = 3;
constexpr std::size_t kRockets = 15;
// A press on the player at the bottom of the field starts a run; the finger stays down and
// then drags the player out past the left wall, where nothing on the field reaches it, so the
// run never ends.
constexpr const char* kStartRun = "30 down 540 1560\n";
constexpr int kPlayerLeavesFrame = 40;
const engine::Vector2 kOffField{-1500.0f, 960.0f};  // screen pixels, y up

struct PeakLoadScene {
    engine::ScopedPreferenceStore store;
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    std::unique_ptr<engine::Display> display = engine::Display::Open({true});
    engine::InputScript input;
    std::uint64_t frame = 0;
    std::shared_ptr<MX::Scripts::Generation::IGenerationData> generated;
    std::shared_ptr<MX::Scripts::Generation::IGenerationCommand> generation;
    std::shared_ptr<MX::Scripts::Game::IGameData> game;

    PeakLoadScene() {
        zarvo::RegisterAllTypes();
        world->Service<engine::RenderSystem>().SetGraphics(&display->GetGraphics());
        MX::Scene::RegisterScenes(world->Scenes(), MX::Scene::SceneOptions{});
        world->Scenes().LoadScene(MX::Scene::kMainScene);
        std::string error;
        input = *engine::InputScript::Parse(kStartRun, error);
        engine::Input::Reset();  // the finger of an earlier measurement is lifted
        Frame(false);
        engine::Container& container = QV::Core::QVContextRoot::Instance()->Container();
        container.Resolve<QV::Modules::Settings::ISettingsCommand>()->SetBool(
            container.Resolve<MX::Scripts::Data::GameSettingsData>()->TutorialDoneSetting, true);
        for (int i = 1; i < 120; ++i) Frame(false);
        generated = container.Resolve<MX::Scripts::Generation::IGenerationData>();
        generation = container.Resolve<MX::Scripts::Generation::IGenerationCommand>();
        game = container.Resolve<MX::Scripts::Game::IGameData>();
        for (int i = 0; i < 120; ++i) Frame(false);  // trails grow, the first hits leave effects
    }
    ~PeakLoadScene() {
        game.reset();
        generation.reset();
        generated.reset();
        world.reset();
    }

    void TopUp() {
        const std::size_t duplicates = generated->GenearatedDublicateEnemies().size();
        for (std::size_t i = duplicates; i < kDuplicates; ++i) generation->CreateDublicateEnemy({0.0f, 2.0f, 0.0f});
        const std::size_t rockets = generated->GeneratedRockets().size();
        for (std::size_t i = rockets; i < kRockets; ++i) {
            const float x = -4.0f + static_cast<float>(i % 5) * 2.0f;
            generation->CreateRocket({x, 7.0f, 0.0f});
        }
    }

    void Frame(bool drawn) {
        if (generation) TopUp();
        input.Feed(++frame, static_cast<float>(display->LogicalHeight()));
        if (frame == kPlayerLeavesFrame) {
            engine::Input::ReportMousePosition(kOffField);
            engine::Input::ReportTouch(engine::kMouseTouchId, engine::TouchPhase::Moved, kOffField);
        }
        engine::Input::BeginFrame();
        world->SetDrawing(drawn);
        if (drawn) display->Clear(engine::Color::Black());
        world->Step(kFrame);
        if (drawn) display->Present();
    }

    void Report(benchmark::State& state) const {
        state.counters["running"] = game->GameIsRunning() ? 1.0 : 0.0;
        state.counters["duplicates"] = static_cast<double>(generated->GenearatedDublicateEnemies().size());
        state.counters["rockets"] = static_cast<double>(generated->GeneratedRockets().size());
    }
};

void BM_PeakLoadLogic(benchmark::State& state) {
    PeakLoadScene scene;
    for (auto _ : state) scene.Frame(false);
    scene.Report(state);
}
BENCHMARK(BM_PeakLoadLogic)->Unit(benchmark::kMillisecond);

void BM_PeakLoadDrawn(benchmark::State& state) {
    PeakLoadScene scene;
    for (auto _ : state) scene.Frame(true);
    scene.Report(state);
}
BENCHMARK(BM_PeakLoadDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
