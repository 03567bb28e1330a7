#pragma once
// What shapes a particle system's particles: their birth, their life and the forces on them.
// Particles live in world space (x, y), born at the system's position within the emission
// radius and flying out from it in a random direction.

#include <limits>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/render/animation_curve.h"
#include "engine/render/gradient.h"
#include "engine/scene/object.h"

namespace engine {

class SceneObject;

// Pulls particles towards a point: the target's position, or the system's own without one.
struct ParticleManipulator {
    bool enabled = true;
    float strength = 1.0f;  // acceleration towards the point, world units / s^2; negative pushes
    float radius = std::numeric_limits<float>::infinity();  // particles farther away are left alone
    Ref<SceneObject> target;
};

// Short ribbons behind each particle, through its last positions.
struct ParticleTrails {
    bool enabled = false;
    int points = 8;              // positions kept per particle (2 to 16)
    float widthRatio = 0.5f;     // trail width at the particle, as a share of its size; tapers to 0
    Gradient lifetimeColor;      // over the particle's life, times the particle's colour
};

struct ParticleSettings {
    float duration = 5.0f;     // seconds of one emission cycle
    bool looping = true;       // emit again after each cycle; otherwise stop after one
    float lifetime = 1.5f;     // seconds each particle lives
    float startSpeed = 2.0f;   // world units / s
    float startSize = 0.15f;   // diameter, world units
    float sizeSpread = 0.3f;   // sizes vary by up to this share either way
    Color startColor = Color::White();
    Gradient colorOverLifetime;                                 // times startColor
    AnimationCurve sizeOverLifetime = AnimationCurve::Constant(1.0f);  // times the size
    float emissionRate = 20.0f;  // particles per second while emitting
    int maxParticles = 1000;
    float emissionRadius = 0.0f; // world units around the system's position
    float drag = 0.0f;           // share of the velocity lost per second

    float scale = 1.0f;          // overall: sizes, speeds and the emission radius
    float velocityScale = 1.0f;  // how fast particles move along their velocity
    float turbulenceStrength = 0.0f;  // swirling acceleration, world units / s^2
    std::vector<ParticleManipulator> manipulators;

    bool collision = false;  // particles bounce inside the collision bounds
    Rect collisionBounds;    // world rectangle; empty: what the main camera shows
    float bounce = 0.6f;     // share of the speed kept by a bounce

    ParticleTrails trails;
};

}  // namespace engine
