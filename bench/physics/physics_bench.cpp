// Cost of one fixed physics step of a playfield: four walls, N bouncing bodies with a solid
// circle and a trigger ring each, a quarter of them recorded; contact calls delivered.

#include <benchmark/benchmark.h>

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

void BM_PhysicsStep(benchmark::State& state) {
    engine::World world;
    engine::PhysicsWorld& physics = world.Service<engine::PhysicsWorld>();
    physics.SetSettings({});
    Wall(world, {4.8f, 0}, {4, 10});
    Wall(world, {-4.8f, 0}, {4, 10});
    Wall(world, {0, 7}, {14, 4});
    Wall(world, {0, -7}, {14, 4});
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& ball = world.CreateObject("Ball" + std::to_string(i));
        ball.GetTransform().SetPosition(engine::Vector3(-2.5f + 5.0f * (i % 10) / 10.0f, -4.5f + 9.0f * (i / 10) / 10.0f, 0));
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
    for (auto _ : state) {
        physics.Step(0.02f);
        physics.DeliverContacts();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PhysicsStep)->Arg(20)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
