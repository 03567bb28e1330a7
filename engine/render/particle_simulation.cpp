/*
 * Steps a flat array of particles: the dead are removed, the rest are moved under turbulence,
 * attractors, drag and bounces, and only then are new ones emitted, so newborns first move in the
 * next step. Play, Stop and Step share the emission flag, cycle time and fractional remainder.
 * Seeding and spawning draw from one generator, so the number and order of draws are part of what
 * a seed replays.
 */
#include "engine/render/particle_simulation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kTrailSampleInterval = 1.0f / 30.0f;

// Keeps a particle inside the bounds, reflecting the velocity it hit them with.
void Bounce(Particle& particle, const Rect& bounds, float keep) {
    if (particle.position.x < bounds.XMin() || particle.position.x > bounds.XMax()) {
        particle.position.x = std::clamp(particle.position.x, bounds.XMin(), bounds.XMax());
        particle.velocity.x = -particle.velocity.x * keep;
    }
    if (particle.position.y < bounds.YMin() || particle.position.y > bounds.YMax()) {
        particle.position.y = std::clamp(particle.position.y, bounds.YMin(), bounds.YMax());
        particle.velocity.y = -particle.velocity.y * keep;
    }
}

// Writes the position into a ring: once it is full, the oldest entry is overwritten and the count
// stays at kMaxHistory.
void Remember(Particle& particle) {
    particle.history[particle.historyHead] = particle.position;
    particle.historyHead = static_cast<std::uint8_t>((particle.historyHead + 1) % Particle::kMaxHistory);
    particle.historyCount = static_cast<std::uint8_t>(std::min<int>(particle.historyCount + 1, Particle::kMaxHistory));
}

}  // namespace

void ParticleSimulation::Seed(std::uint64_t seed) {
    // splitmix64 turns any seed, 0 included, into a usable xorshift state.
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    // A zero xorshift state would stay zero forever, so the lowest bit is forced on.
    state_ = (z ^ (z >> 31)) | 1u;
    // These are the first draws after seeding, so adding or removing a phase shifts every later
    // value.
    for (float& phase : phases_) phase = Value() * kTwoPi;
}

float ParticleSimulation::Value() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    // A float holds 24 bits exactly, so the largest result is (2^24 - 1) / 2^24 and never rounds
    // up to 1.
    const std::uint64_t bits = (state_ * 0x2545F4914F6CDD1Dull) >> 40;  // 24 bits
    return static_cast<float>(bits) / static_cast<float>(1u << 24);
}

void ParticleSimulation::Play() {
    emitting_ = true;
    cycleTime_ = 0.0f;
    toEmit_ = 0.0f;
}

void ParticleSimulation::Stop() { emitting_ = false; }

void ParticleSimulation::Clear() { particles_.clear(); }

Vector2 ParticleSimulation::Turbulence(Vector2 p) const {
    // Two octaves of crossing waves: smooth, swirling, and different for every seed.
    const float t = clock_;
    const float x = std::sin(1.3f * p.y + 1.1f * t + phases_[0]) + 0.5f * std::sin(2.7f * p.y - 0.7f * t + phases_[1]);
    const float y = std::cos(1.7f * p.x - 0.9f * t + phases_[2]) + 0.5f * std::cos(2.3f * p.x + 1.3f * t + phases_[3]);
    // The amplitudes 1 and 0.5 add up to 1.5, so each component stays within -1 to 1. As x depends
    // only on p.y and y only on p.x, the field stirs particles without gathering them at a point.
    return Vector2(x, y) / 1.5f;
}

void ParticleSimulation::Spawn(const ParticleSettings& settings, Vector2 origin) {
    if (static_cast<int>(particles_.size()) >= settings.maxParticles) return;
    Particle& particle = particles_.emplace_back();
    const float angle = Value() * kTwoPi;
    const Vector2 direction(std::cos(angle), std::sin(angle));
    // The square root spreads births evenly over the disc's area: a draw of 0.25 gives half the
    // radius, and that inner circle holds a quarter of the area.
    const float radius = settings.emissionRadius * settings.scale * std::sqrt(Value());
    particle.position = origin + direction * radius;
    particle.velocity = direction * (settings.startSpeed * settings.scale * Range(0.7f, 1.0f));
    particle.lifetime = std::max(settings.lifetime, 1e-3f);
    particle.size = settings.startSize * (1.0f + settings.sizeSpread * Range(-1.0f, 1.0f));
    // Stores the birthplace, so the trail begins where the particle was born.
    Remember(particle);
}

void ParticleSimulation::Emit(const ParticleSettings& settings, Vector2 origin, int count) {
    for (int i = 0; i < count; ++i) Spawn(settings, origin);
}

void ParticleSimulation::Step(const ParticleSettings& settings, const ParticleStepInput& input, float dt) {
    // Written as a negation so that a NaN dt is turned away too.
    if (!(dt > 0.0f)) return;
    clock_ += dt;
    // Drag 2 over 0.1 s leaves 0.8 of the velocity. The floor at 0 keeps a long step from
    // reversing the motion.
    const float damping = std::max(0.0f, 1.0f - settings.drag * dt);
    const int historyPoints = std::clamp(settings.trails.points, 2, Particle::kMaxHistory);
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& particle = particles_[i];
        particle.age += dt;
        if (particle.age >= particle.lifetime) {
            // Fills the gap with the last particle instead of shifting the array. The index stays
            // put so that the moved particle is stepped as well; array order is therefore not age
            // order.
            particle = particles_.back();
            particles_.pop_back();
            continue;
        }
        Vector2 acceleration = Turbulence(particle.position) * settings.turbulenceStrength;
        for (const Attractor& attractor : input.attractors) {
            const Vector2 towards = attractor.point - particle.position;
            const float distance = towards.Magnitude();
            // Dividing by the distance makes the pull equally strong anywhere within the radius.
            // The lower limit avoids dividing by zero at the point itself.
            if (distance > 1e-4f && distance <= attractor.radius) acceleration += towards * (attractor.strength / distance);
        }
        particle.velocity = (particle.velocity + acceleration * dt) * damping;
        particle.position += particle.velocity * (settings.velocityScale * dt);
        if (settings.collision) Bounce(particle, input.bounds, settings.bounce);
        particle.sinceSample += dt;
        if (particle.sinceSample >= kTrailSampleInterval) {
            particle.sinceSample = 0.0f;
            Remember(particle);
            // Trims the count to the trail length in the settings, so lowering that length
            // shortens existing trails at their next sample.
            particle.historyCount = static_cast<std::uint8_t>(std::min<int>(particle.historyCount, historyPoints));
        }
        ++i;
    }
    if (!emitting_) return;
    const float duration = settings.duration > 1e-3f ? settings.duration : 1e-3f;  // NaN too
    float emitTime = dt;
    cycleTime_ += dt;
    if (cycleTime_ >= duration) {
        if (settings.looping) {
            // Keeps the overshoot, so cycles do not drift: 11 s into a 5 s cycle becomes 1 s.
            cycleTime_ = std::fmod(cycleTime_, duration);
        } else {
            // Emits only for the part of the step inside the cycle: with duration 5, a 0.25 s step
            // ending at 5.1 emits for 0.15 s.
            emitTime -= cycleTime_ - duration;
            emitting_ = false;
        }
    }
    if (!(settings.emissionRate > 0.0f)) return;
    // Never more than fit: a long frame must not queue a flood the limit would drop anyway.
    const float room = static_cast<float>(std::max(settings.maxParticles - static_cast<int>(particles_.size()), 0));
    // Whole particles are emitted and the fraction is carried over: rate 20 for 0.125 s adds 2.5,
    // giving two now and leaving 0.5. The extra 1 leaves room for that fraction; Spawn still
    // enforces the limit.
    toEmit_ = std::min(toEmit_ + settings.emissionRate * emitTime, room + 1.0f);
    const int count = static_cast<int>(toEmit_);
    toEmit_ -= static_cast<float>(count);
    Emit(settings, input.origin, count);
}

Color ParticleSimulation::ColorOf(const ParticleSettings& settings, const Particle& particle) {
    return settings.startColor * settings.colorOverLifetime.Evaluate(particle.NormalizedAge());
}

float ParticleSimulation::SizeOf(const ParticleSettings& settings, const Particle& particle) {
    return particle.size * settings.scale * settings.sizeOverLifetime.Evaluate(particle.NormalizedAge());
}

}  // namespace engine
