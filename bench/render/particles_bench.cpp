// Frame cost of particles and trails at the game's 1080x1920: 2,000 live particles (four
// background systems of 500, swirling, attracted and bouncing, two of them with particle
// trails) and 20 moving trails (two enemy-wide, eighteen rocket-thin). "update" is one frame's
// simulation (particles stepped, trails advanced); "draw" is the frame's drawing, clear and
// present included, on the headless software renderer, which blends every pixel on the CPU
// (about 10-20 ns a pixel): a window draws through the GPU.
// Run: build/bench/render/render_bench

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/render/particle_component.h"
#include "engine/render/render_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSystems = 4;
constexpr int kParticlesPerSystem = 500;
constexpr int kTrails = 20;

struct Scene {
    engine::World world;
    std::vector<engine::ParticleComponent*> systems;
    std::vector<engine::TrailRenderer*> trails;
    float clock = 0.0f;

    Scene() {
        engine::SceneObject& cameraObject = world.CreateObject("camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        cameraObject.AddComponent<engine::Camera>()->backgroundColor = {0.08f, 0.08f, 0.1f, 1};
        for (int i = 0; i < kSystems; ++i) {
            engine::SceneObject& object = world.CreateObject("particles");
            object.GetTransform().SetPosition({static_cast<float>(i % 2) * 2.0f - 1.0f, static_cast<float>(i / 2) * 4.0f - 2.0f});
            auto* particles = object.AddComponent<engine::ParticleEmitter>();
            particles->SetSeed(static_cast<std::uint64_t>(i + 1));
            engine::ParticleSettings& s = particles->settings;
            s.maxParticles = kParticlesPerSystem;
            s.emissionRate = 1000.0f;
            s.lifetime = 1000.0f;  // every particle stays alive for the measurement
            s.emissionRadius = 2.0f;
            s.startSpeed = 0.5f;
            s.turbulenceStrength = 2.0f;
            s.collision = true;
            s.manipulators.emplace_back().strength = 1.5f;
            s.trails.enabled = i % 2 == 0;
            systems.push_back(particles);
        }
        for (int i = 0; i < kTrails; ++i) {
            auto* trail = world.CreateObject("trail").AddComponent<engine::TrailRenderer>();
            trail->colorGradient = engine::Gradient({{{1, 0.55f, 0.1f}, 0}}, {{1, 0}, {0, 1}});
            // As in play: the enemy and a duplicate leave wide trails, the rockets of a salvo thin ones.
            trail->widthMultiplier = i < 2 ? 1.0f : 0.25f;
            trails.push_back(trail);
        }
        // Fill every system to its limit and give every trail its full length.
        world.Step(kFrame);
        for (int frame = 0; frame < 60; ++frame) Update();
    }

    void Update() {
        clock += kFrame;
        for (int i = 0; i < kTrails; ++i) {
            const float phase = clock * 2.0f + static_cast<float>(i) * 0.3f;
            trails[static_cast<std::size_t>(i)]->GetTransform().SetPosition({2.5f * std::cos(phase), 4.0f * std::sin(phase * 0.7f)});
        }
        for (auto* system : systems) system->Simulate(kFrame);
        for (auto* trail : trails) trail->Advance(kFrame);
    }
    std::size_t LiveParticles() const {
        std::size_t count = 0;
        for (const auto* system : systems) count += system->ParticleCount();
        return count;
    }
};

void BM_ParticlesAndTrailsUpdate(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.Update();
    state.counters["particles"] = static_cast<double>(scene.LiveParticles());
    state.counters["trails"] = kTrails;
}
BENCHMARK(BM_ParticlesAndTrailsUpdate)->Unit(benchmark::kMillisecond);

void BM_ParticlesAndTrailsDraw(benchmark::State& state) {
    auto display = engine::Display::Open({true});
    if (!display) {
        state.SkipWithError("no headless display");
        return;
    }
    Scene scene;
    auto& renderer = scene.world.Service<engine::RenderSystem>();
    renderer.SetGraphics(&display->GetGraphics());
    for (auto _ : state) {
        renderer.Render();
        display->Present();
    }
    renderer.SetGraphics(nullptr);
    state.counters["particles"] = static_cast<double>(scene.LiveParticles());
}
BENCHMARK(BM_ParticlesAndTrailsDraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
