/*
 * Connects a particle simulation to the scene: Awake seeds it and may start it, Update steps it,
 * and Draw builds meshes from its current state. Simulate gathers whatever the simulation cannot
 * look up itself, namely the origin, the attractor points and the collision bounds. The simulation
 * holds no settings, so changes to them take effect at the next step or draw.
 */
#include "engine/render/particle_component.h"

#include <limits>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/graphics.h"
#include "engine/render/camera.h"
#include "engine/render/particle_mesh.h"
#include "engine/scene/scene_object.h"

namespace engine {

void ParticleComponent::Awake() {
    if (!seeded_) SetSeed(static_cast<std::uint64_t>(Random::Range(0, std::numeric_limits<int>::max())));
    if (playOnAwake) Play();
}

void ParticleComponent::Update() { Simulate(Time::DeltaTime()); }

void ParticleComponent::SetSeed(std::uint64_t seed) {
    simulation_.Seed(seed);
    seeded_ = true;
}

void ParticleComponent::Play() { simulation_.Play(); }

void ParticleComponent::Stop(bool clear) {
    simulation_.Stop();
    if (clear) simulation_.Clear();
}

void ParticleComponent::Clear() { simulation_.Clear(); }

void ParticleComponent::SetEmitting(bool emitting) {
    if (!emitting) {
        simulation_.Stop();
    } else if (!simulation_.IsEmitting()) {
        // Play zeroes the cycle time and the emission remainder, so calling it while already
        // emitting would start the cycle over.
        simulation_.Play();
    }
}

void ParticleComponent::Emit(int count) { simulation_.Emit(settings, GetTransform().Position().XY(), count); }

void ParticleComponent::Simulate(float dt) {
    const Vector2 origin = GetTransform().Position().XY();
    attractors_.clear();
    for (const ParticleManipulator& manipulator : settings.manipulators) {
        if (!manipulator.enabled) continue;
        const SceneObject* target = manipulator.target.Get();
        const Vector2 point = target ? target->GetTransform().Position().XY() : origin;
        attractors_.push_back({point, manipulator.strength, manipulator.radius});
    }
    // A copy, so the camera's rectangle never overwrites the settings and is looked up again each
    // step, following a moving camera.
    Rect bounds = settings.collisionBounds;
    if (settings.collision && (bounds.width <= 0.0f || bounds.height <= 0.0f)) {
        if (const Camera* camera = Camera::Main()) bounds = camera->WorldRect();
    }
    simulation_.Step(settings, {origin, attractors_, bounds}, dt);
}

void ParticleComponent::Draw(Graphics& graphics, const Camera& camera) const {
    Mesh discs;
    Mesh trails;
    BuildParticleMeshes(simulation_, settings, camera, discs, trails);
    // Trails go first so that the discs lie over the ribbons' starts.
    graphics.DrawTriangles(trails);
    graphics.DrawTriangles(discs, &ParticleDisc());
}

}  // namespace engine
