#pragma once
// A particle system on a scene object: it simulates on the game's scaled time each frame
// (world-space particles born at the object's position) and draws its particles, and their
// trails, with the cameras that show its layer.
//
// Two kinds share this one implementation and stay apart as component types, because the game
// tells them apart: ParticleSystem, the engine's own kind (effects are timed by its duration),
// and ParticleEmitter, the effects kind (timed by its particles' lifetime; the game drives its
// emission, scale, velocity scale, turbulence, manipulators and trails).
//
// Random draws come from the component's own generator, seeded once from the engine's random
// source when it wakes (unless SetSeed came first), so a seeded run replays its particles.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/particle_settings.h"
#include "engine/render/particle_simulation.h"
#include "engine/render/renderer.h"

namespace engine {

class ParticleComponent : public Renderer {
public:
    ParticleSettings settings;
    bool playOnAwake = true;

    // Emission from the start of a cycle; Stop ends emission (with `clear`, the particles too).
    void Play();
    void Stop(bool clear = false);
    void Clear();
    // Emission on (continuing, not restarting, when already on) or off.
    void SetEmitting(bool emitting);
    bool IsEmitting() const { return simulation_.IsEmitting(); }
    bool IsAlive() const { return simulation_.IsAlive(); }
    std::size_t ParticleCount() const { return simulation_.Particles().size(); }
    // Adds particles at the object's position at once.
    void Emit(int count);
    // Advances the particles by dt seconds now (the frame does this with its scaled delta).
    void Simulate(float dt);
    void SetSeed(std::uint64_t seed);
    const ParticleSimulation& Simulation() const { return simulation_; }

    void Draw(Graphics& graphics, const Camera& camera) const override;

protected:
    void Awake() override;
    void Update() override;

private:
    ParticleSimulation simulation_;
    bool seeded_ = false;
    std::vector<Attractor> attractors_;  // reused every step
};

// The engine's particle system kind.
class ParticleSystem final : public ParticleComponent {};

// The particle-effects emitter kind.
class ParticleEmitter final : public ParticleComponent {};

}  // namespace engine
