#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "engine/core/random.h"
#include "engine/timecontrol/local_time_scale.h"
#include "engine/timecontrol/motion_recorder_2d.h"
#include "physics_scene.h"

namespace engine {
namespace {

using testing::PhysicsScene;

// FNV-1a over the exact bits of every body's state.
struct StateHash {
    std::uint64_t value = 1469598103934665603ull;
    void Add(float f) {
        value ^= std::bit_cast<std::uint32_t>(f);
        value *= 1099511628211ull;
    }
    void Add(Vector2 v) {
        Add(v.x);
        Add(v.y);
    }
};

// Balls of random sizes, places and velocities bouncing in the walled field, one of them
// rewound now and then, for 3,000 fixed steps.
std::uint64_t RunSeededScene(std::uint64_t seed) {
    Random::InitState(seed);
    PhysicsScene scene;
    scene.Walls(5.625f, 10.0f, {0.0f, 1.0f});
    std::vector<Rigidbody2D*> balls;
    for (int i = 0; i < 12; ++i) {
        const Vector2 position(Random::Range(-2.0f, 2.0f), Random::Range(-4.0f, 4.0f));
        const Vector2 velocity(Random::Range(-10.0f, 10.0f), Random::Range(-10.0f, 10.0f));
        const PhysicsMaterial2D material{Random::Range(0.0f, 0.4f), Random::Range(0.8f, 1.0f)};
        balls.push_back(&scene.Ball("Ball" + std::to_string(i), position, velocity, Random::Range(0.15f, 0.45f), material));
    }
    SceneObject& rewound = balls.front()->GetSceneObject();
    auto* time = rewound.AddComponent<LocalTimeScale>();
    rewound.AddComponent<MotionRecorder2D>();
    for (int step = 0; step < 3000; ++step) {
        // Backwards for 0.6 s of every 2 s.
        time->SetTimeScale(step % 100 < 70 ? 1.0f : -1.0f);
        scene.Steps(1);
    }
    StateHash hash;
    for (const Rigidbody2D* ball : balls) {
        hash.Add(ball->Position());
        hash.Add(ball->Velocity());
        hash.Add(ball->Rotation());
        hash.Add(ball->AngularVelocity());
    }
    return hash.value;
}

TEST(Determinism, ASeededSceneOf3000StepsEndsInTheSameStateEveryRun) {
    const std::uint64_t first = RunSeededScene(42);
    EXPECT_EQ(RunSeededScene(42), first);
    EXPECT_NE(RunSeededScene(43), first) << "the hash sees the state";
}

}  // namespace
}  // namespace engine
