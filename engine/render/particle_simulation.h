#pragma once
// The particles of one system, stepped by hand: emission over cycles, ageing, forces, bounces
// and the positions kept for particle trails. Every random draw comes from the simulation's
// own generator, so a seed replays it exactly and it draws nothing from the game's generator.
// Cheap: one flat array, no allocation while stepping once the array has grown.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/core/vector.h"
#include "engine/render/particle_settings.h"

namespace engine {

struct Particle {
    static constexpr int kMaxHistory = 16;

    Vector2 position;
    Vector2 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;  // diameter at birth, before the overall scale
    std::array<Vector2, kMaxHistory> history{};  // newest at historyHead - 1
    std::uint8_t historyHead = 0;
    std::uint8_t historyCount = 0;
    float sinceSample = 0.0f;

    float NormalizedAge() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
};

// A force point, resolved to world space for one step.
struct Attractor {
    Vector2 point;
    float strength = 0.0f;
    float radius = 0.0f;
};

// What the owner resolves for each step: where the system is, where its attractors are and
// the bounds particles bounce in (used only with collision on).
struct ParticleStepInput {
    Vector2 origin;
    std::span<const Attractor> attractors;
    Rect bounds;
};

class ParticleSimulation {
public:
    explicit ParticleSimulation(std::uint64_t seed = 1) { Seed(seed); }

    // Restarts the generator (and the turbulence pattern) from the seed.
    void Seed(std::uint64_t seed);

    // Starts emitting from the beginning of a cycle; Stop ends emission (particles live on).
    void Play();
    void Stop();
    void Clear();
    bool IsEmitting() const { return emitting_; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }

    // Advances by dt seconds (0 or less: nothing happens).
    void Step(const ParticleSettings& settings, const ParticleStepInput& input, float dt);
    // Adds `count` particles at once (within the limit).
    void Emit(const ParticleSettings& settings, Vector2 origin, int count);

    std::span<const Particle> Particles() const { return particles_; }
    // The particle's colour and diameter now (settings' gradient, curve and scale applied).
    static Color ColorOf(const ParticleSettings& settings, const Particle& particle);
    static float SizeOf(const ParticleSettings& settings, const Particle& particle);

private:
    float Value();  // uniform in [0, 1)
    float Range(float min, float max) { return min + (max - min) * Value(); }
    Vector2 Turbulence(Vector2 position) const;
    void Spawn(const ParticleSettings& settings, Vector2 origin);

    std::uint64_t state_ = 1;
    std::array<float, 4> phases_{};
    std::vector<Particle> particles_;
    bool emitting_ = false;
    float cycleTime_ = 0.0f;
    float toEmit_ = 0.0f;
    float clock_ = 0.0f;
};

}  // namespace engine
