// Cost of one fixed physics step of a playfield: four walls, N bouncing bodies with a solid
// circle and a trigger ring each, a quarter of them recorded; contact calls delivered. Once in
// the field of 20 bodies, once in a field grown with the count (the same density).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/timecontrol/motion_recorder_2d.h"

namespace {

void Wall(engine::World& world, engine::Vector2 center, engine::Vector2 size) {
    engine::SceneObject& wall = world.CreateObject("Wall");
    wall.GetTransform().SetPosition(center);
    wall.GetTransform().SetLocalScale(engine::Vector3(size.x, size.y, 1.0f));
    wall.AddComponent<engine::BoxCollider2D>()->SetMaterial({0.0f, 1.0f});
}

// The playfield of 20 bodies, every length times `stretch`, holding `count` bodies.
void BuildField(engine::World& world, int count, float stretch) {
    Wall(world, {4.8f * stretch, 0}, {4, 10 * stretch});
    Wall(world, {-4.8f * stretch, 0}, {4, 10 * stretch});
    Wall(world, {0, 7 * stretch}, {14 * stretch, 4});
    Wall(world, {0, -7 * stretch}, {14 * stretch, 4});
    const int columns = 10;
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& ball = world.CreateObject("Ball" + std::to_string(i));
        const float x = (-2.5f + 5.0f * static_cast<float>(i % columns) / columns) * stretch;
        const float y = (-4.5f + 9.0f * static_cast<float>(i / columns) / std::max(rows, 10)) * stretch;
        ball.GetTransform().SetPosition(engine::Vector3(x, y, 0));
        auto* body = ball.AddComponent<engine::Rigidbody2D>();
        body->SetVelocity({3.0f + (i % 7), 2.0f - (i % 5)});
        auto* solid = ball.AddComponent<engine::CircleCollider2D>();
        solid->SetRadius(0.2f);
        solid->SetMaterial({0.0f, 1.0f});
        auto* ring = ball.AddComponent<engine::CircleCollider2D>();
        ring->SetIsTrigger(true);
        ring->SetRadius(0.3f);
        if (i % 4 == 0) ball.AddComponent<engine::MotionRecorder2D>();
    }
}

void Run(benchmark::State& state, float stretch) {
    engine::World world;
    engine::PhysicsWorld& physics = world.Service<engine::PhysicsWorld>();
    physics.SetSettings({});
    const int count = static_cast<int>(state.range(0));
    BuildField(world, count, stretch);
    for (auto _ : state) {
        physics.Step(0.02f);
        physics.DeliverContacts();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// One field for every count: five times the bodies meet about 25 times the pairs, in Box2D's
// broad phase and its time-of-impact pass alike, so the step cannot stay linear here.
void BM_PhysicsStep(benchmark::State& state) {
    Run(state, 1.0f);
    state.SetLabel("one field: pairs grow with the square of the bodies");
}

// The field grows with the count, so each body meets as many others as with 20: the step's
// own cost. Goal: 100 bodies within 6 times the step of 20 (near linear).
void BM_PhysicsStepSameDensity(benchmark::State& state) {
    Run(state, std::sqrt(static_cast<float>(state.range(0)) / 20.0f));
    state.SetLabel("goal: 100 bodies within 6x the step of 20");
}

BENCHMARK(BM_PhysicsStep)->Arg(20)->Arg(100);
BENCHMARK(BM_PhysicsStepSameDensity)->Arg(20)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
