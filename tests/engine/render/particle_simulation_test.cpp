/*
 * Drives ParticleSimulation in fixed steps of a sixtieth of a second and checks replay by seed,
 * emission, death, curves, forces and trails. The fixture holds the settings, attractors and
 * bounds that Run passes to each step, so a test fills those in first, then starts particles with
 * Play or Emit, then calls Run and reads Particles(). Where a test needs a certain seed or a clean
 * start, it builds a ParticleSimulation of its own or assigns a new one to the fixture's.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/particle_simulation.h"

namespace engine {
namespace {

constexpr float kStep = 1.0f / 60.0f;

struct ParticleSimulationTest : ::testing::Test {
    ParticleSettings settings;
    ParticleSimulation simulation{42};
    std::vector<Attractor> attractors;
    Rect bounds;

    void Run(float seconds, Vector2 origin = {}) {
        // Rounded rather than cut off: 0.3 s over kStep is meant to be 18 steps, and a float
        // quotient just below that would otherwise lose one.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kStep)); ++i) simulation.Step(settings, {origin, attractors, bounds}, kStep);
    }
    float MeanDistanceFrom(Vector2 point) const {
        float sum = 0.0f;
        for (const Particle& p : simulation.Particles()) sum += Vector2::Distance(p.position, point);
        // The empty case is split off because 0 / 0 would give NaN, which fails the comparisons in
        // a confusing way.
        return simulation.Particles().empty() ? 0.0f : sum / static_cast<float>(simulation.Particles().size());
    }
};

TEST_F(ParticleSimulationTest, TheSameSeedReplaysEveryParticleAndAnotherSeedDoesNot) {
    settings.emissionRate = 200;
    settings.turbulenceStrength = 3;
    settings.emissionRadius = 1;
    const auto run = [&](std::uint64_t seed) {
        ParticleSimulation s(seed);
        s.Play();
        for (int i = 0; i < 300; ++i) s.Step(settings, {{0.5f, -1}, {}, {}}, kStep);
        std::vector<float> state;
        // Flattened to plain floats so that two runs compare with ==, without tolerance: a replay
        // has to match bit for bit, not just closely.
        for (const Particle& p : s.Particles()) state.insert(state.end(), {p.position.x, p.position.y, p.size, p.age});
        return state;
    };
    const auto first = run(7);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, run(7));
    EXPECT_NE(first, run(8));
}

TEST_F(ParticleSimulationTest, EmissionFollowsTheRateAndCyclesUnlessItStopsAfterOne) {
    settings.emissionRate = 30;
    settings.lifetime = 10;
    settings.duration = 0.5f;
    simulation.Play();
    // Two seconds span four cycles of 0.5 s, so 30 a second gives 60 births. The lifetime of 10 s
    // lets none die, which makes the particle count equal to the births.
    Run(2.0f);
    EXPECT_NEAR(static_cast<double>(simulation.Particles().size()), 60.0, 1.0) << "looping: the rate over the whole time";
    EXPECT_TRUE(simulation.IsEmitting());

    ParticleSimulation once(1);
    settings.looping = false;
    once.Play();
    // 120 steps are 2 s, well past the single cycle, so a count of 30 x 0.5 = 15 shows that
    // emission ended with it.
    for (int i = 0; i < 120; ++i) once.Step(settings, {}, kStep);
    EXPECT_NEAR(static_cast<double>(once.Particles().size()), 15.0, 1.0) << "one cycle of 0.5 s";
    EXPECT_FALSE(once.IsEmitting());
    EXPECT_TRUE(once.IsAlive()) << "its particles still live";
}

TEST_F(ParticleSimulationTest, ParticlesDieAtTheirLifetimeAndNeverPassTheLimit) {
    settings.emissionRate = 1000;
    settings.lifetime = 0.5f;
    settings.maxParticles = 100;
    simulation.Play();
    // 1000 a second for 0.3 s asks for 300 particles, and none reaches its lifetime of 0.5 s yet,
    // so it is the limit that holds the count at 100.
    Run(0.3f);
    EXPECT_EQ(simulation.Particles().size(), 100u);
    simulation.Stop();
    // Longer than the lifetime, so even a particle born in the last step before Stop has died by
    // the end.
    Run(0.6f);
    EXPECT_TRUE(simulation.Particles().empty());
    EXPECT_FALSE(simulation.IsAlive());
    simulation.Step(settings, {}, 0.0f);
    simulation.Step(settings, {}, -1.0f);
    EXPECT_TRUE(simulation.Particles().empty()) << "no time, no change";
}

TEST_F(ParticleSimulationTest, OddDesignerNumbersNeitherFloodNorBreakIt) {
    struct Case {
        const char* label;
        float rate, duration, dt;
        std::size_t particles;
    };
    const float nan = std::nanf("");
    const float infinity = HUGE_VALF;
    // Each case takes one step of dt seconds. An infinite rate, or 50 a second over 1000 s, runs
    // into the limit of 100; a NaN rate emits nothing; a NaN or zero duration still lets 60 a
    // second through for its one second.
    const Case cases[] = {{"endless rate", infinity, 5, kStep, 100}, {"no rate", nan, 5, kStep, 0},
                          {"one huge frame", 50, 5, 1000, 100},      {"no duration", 60, nan, 1, 60},
                          {"zero duration", 60, 0, 1, 60}};
    settings.maxParticles = 100;
    // Outlasts the 1000 s frame, so a low count cannot come from particles dying within the step.
    settings.lifetime = 2000;
    for (const Case& c : cases) {
        settings.emissionRate = c.rate;
        settings.duration = c.duration;
        ParticleSimulation s(5);
        s.Play();
        s.Step(settings, {}, c.dt);
        EXPECT_NEAR(static_cast<double>(s.Particles().size()), static_cast<double>(c.particles), 1.0) << c.label;
    }
}

TEST_F(ParticleSimulationTest, ColourAndSizeFollowTheirCurvesOverLife) {
    settings.startColor = {1, 0.5f, 0, 0.8f};
    // White at every age, with alpha falling from 1 at birth to 0 at death.
    settings.colorOverLifetime = Gradient({{{1, 1, 1}, 0}}, {{1, 0}, {0, 1}});
    settings.sizeOverLifetime = AnimationCurve{{0, 1}, {1, 0}};
    settings.startSize = 0.2f;
    settings.sizeSpread = 0;
    settings.scale = 2;
    settings.lifetime = 1;
    simulation.Emit(settings, {}, 1);
    // Half of the one-second lifetime, so both curves stand at 0.5: alpha is 0.8 x 0.5 = 0.4,
    // while green stays 0.5 x 1.
    Run(0.5f);
    const Particle& p = simulation.Particles()[0];
    EXPECT_NEAR(ParticleSimulation::ColorOf(settings, p).a, 0.4f, 1e-3f);
    EXPECT_EQ(ParticleSimulation::ColorOf(settings, p).g, 0.5f);
    EXPECT_NEAR(ParticleSimulation::SizeOf(settings, p), 0.2f, 1e-3f) << "0.2 x scale 2 x half way down the curve";
}

TEST_F(ParticleSimulationTest, ForcesPullSwirlBounceAndFreeze) {
    settings.lifetime = 100;
    settings.startSpeed = 1;
    // Runs one variation from the same seed and returns the mean distance from the origin, so a
    // difference from the free run comes from what prepare changed. Settings are put back
    // afterwards; attractors and bounds are reset at the next call instead, so the last run's
    // particles stay in the simulation for the checks below.
    const auto spread = [&](auto prepare) {
        ParticleSettings saved = settings;
        simulation = ParticleSimulation(3);
        attractors.clear();
        bounds = {};
        prepare();
        simulation.Emit(settings, {}, 50);
        Run(2.0f);
        settings = saved;
        return MeanDistanceFrom({});
    };
    const float free = spread([] {});
    EXPECT_NEAR(free, 1.7f, 0.2f) << "about 0.85 units a second outwards";
    EXPECT_LT(spread([&] { attractors.push_back({{0, 0}, 5.0f, 100.0f}); }), free * 0.5f);
    EXPECT_FLOAT_EQ(spread([&] { attractors.push_back({{10, 0}, 5.0f, 0.5f}); }), free) << "out of its reach";
    // Distances cannot cancel out, so a mean of exactly 0 says that each particle is still at the
    // origin.
    EXPECT_EQ(spread([&] { settings.velocityScale = 0; }), 0.0f);
    EXPECT_NE(spread([&] { settings.turbulenceStrength = 4; }), free);
    spread([&] {
        settings.collision = true;
        // Reaches from -0.5 to 0.5 on both axes, far less than the mean of about 1.7 that free
        // particles travel.
        bounds = {-0.5f, -0.5f, 1.0f, 1.0f};
    });
    for (const Particle& p : simulation.Particles()) {
        ASSERT_LE(std::abs(p.position.x), 0.5f);
        ASSERT_LE(std::abs(p.position.y), 0.5f);
    }
}

TEST_F(ParticleSimulationTest, TrailsKeepTheLatestPositionsUpToTheirLength) {
    settings.trails.enabled = true;
    settings.trails.points = 4;
    settings.lifetime = 10;
    simulation.Emit(settings, {}, 1);
    Run(1.0f);
    const Particle& p = simulation.Particles()[0];
    EXPECT_EQ(p.historyCount, 4);
    // The history is a ring and historyHead is one past the newest entry. Adding kMaxHistory
    // before taking one off keeps the index from going negative when the head is 0.
    const Vector2 newest = p.history[(p.historyHead + Particle::kMaxHistory - 1) % Particle::kMaxHistory];
    EXPECT_LT(Vector2::Distance(newest, p.position), 0.1f);
}

}  // namespace
}  // namespace engine
