/*
 * Turns live particles into screen-space triangles: a textured quad for each visible one and, with
 * trails on, a ribbon through its stored positions. BuildParticleMeshes appends to both meshes
 * without clearing them. World positions go through the camera, while sizes are multiplied by one
 * pixels-per-unit factor.
 */
#include "engine/render/particle_mesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/strip_mesh.h"

namespace engine {
namespace {

constexpr int kDiscPixels = 64;

Bitmap MakeDisc() {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kDiscPixels * kDiscPixels * 4), 255);
    // Pixel indices run from 0 to 63, so the middle lies at 31.5, between the two central pixels.
    const float center = (kDiscPixels - 1) * 0.5f;
    const float radius = kDiscPixels * 0.5f;
    for (int y = 0; y < kDiscPixels; ++y) {
        for (int x = 0; x < kDiscPixels; ++x) {
            const float d = std::hypot(static_cast<float>(x) - center, static_cast<float>(y) - center) / radius;
            // Solid to 70% of the radius, then a smooth fall to nothing at the rim.
            const float t = std::clamp((1.0f - d) / 0.3f, 0.0f, 1.0f);
            // Smoothstep, level at both ends, so no edge shows where the fade begins or stops. At
            // 85% of the radius t is about 0.5, and so is alpha.
            const float alpha = t * t * (3.0f - 2.0f * t);
            rgba[static_cast<std::size_t>((y * kDiscPixels + x) * 4 + 3)] = static_cast<std::uint8_t>(alpha * 255.0f + 0.5f);
        }
    }
    return Bitmap(kDiscPixels, kDiscPixels, std::move(rgba));
}

void AddDisc(Mesh& mesh, Vector2 center, float half, Color color) {
    // Screen y runs up and texture v runs down, hence v = 1 on the two lower corners.
    const Vertex a{{center.x - half, center.y - half}, color, {0, 1}};
    const Vertex b{{center.x + half, center.y - half}, color, {1, 1}};
    const Vertex c{{center.x + half, center.y + half}, color, {1, 0}};
    const Vertex d{{center.x - half, center.y + half}, color, {0, 0}};
    mesh.insert(mesh.end(), {a, b, c, a, c, d});
}

void AddTrail(Mesh& mesh, const Particle& particle, const ParticleSettings& settings, Color color, float sizePixels,
              const Camera& camera, std::vector<StripPoint>& strip) {
    const int count = std::min<int>(particle.historyCount, std::clamp(settings.trails.points, 2, Particle::kMaxHistory));
    // A newborn has a single stored position and gets no ribbon until a second is sampled.
    if (count < 2) return;
    const Color tint = color * settings.trails.lifetimeColor.Evaluate(particle.NormalizedAge());
    const float width = sizePixels * settings.trails.widthRatio;
    const auto historyPoint = [&](int k) {
        // Steps back k places from the newest entry in the ring. Adding twice the ring size keeps
        // the dividend from going negative: with the head at 0 and k = 0, (0 - 1 + 32) % 16 = 15.
        const int index = (particle.historyHead - 1 - k + 2 * Particle::kMaxHistory) % Particle::kMaxHistory;
        return camera.WorldToScreenPoint(particle.history[static_cast<std::size_t>(index)]).XY();
    };
    // The ribbon starts inside the disc's rim, so that the two translucent shapes barely overlap.
    const Vector2 head = camera.WorldToScreenPoint(particle.position).XY();
    // Aims at the second newest sample, since the newest may coincide with the particle itself.
    const Vector2 behind = historyPoint(1) - head;
    // Capped at the distance to that sample, so the ribbon cannot start beyond its own next point
    // and fold back.
    const float inset = std::min(sizePixels * 0.35f, behind.Magnitude());
    strip.clear();
    strip.push_back({head + behind.Normalized() * inset, width, tint});
    for (int k = 1; k < count; ++k) {
        // Width and alpha fall linearly to zero at the oldest point: with count 5, k = 1 gives
        // 0.75 and k = 4 gives 0.
        const float fade = 1.0f - static_cast<float>(k) / static_cast<float>(count - 1);
        strip.push_back({historyPoint(k), width * fade, tint.WithAlpha(tint.a * fade)});
    }
    AddStrip(mesh, strip);
}

}  // namespace

const Bitmap& ParticleDisc() {
    // Built on the first call and kept, so callers can hold on to the reference.
    static const Bitmap disc = MakeDisc();
    return disc;
}

void BuildParticleMeshes(const ParticleSimulation& simulation, const ParticleSettings& settings, const Camera& camera,
                         Mesh& discs, Mesh& trails) {
    const float pixelsPerUnit = camera.PixelsPerUnit();
    std::vector<StripPoint> strip;
    discs.reserve(discs.size() + simulation.Particles().size() * 6);
    for (const Particle& particle : simulation.Particles()) {
        const Color color = ParticleSimulation::ColorOf(settings, particle);
        const float size = ParticleSimulation::SizeOf(settings, particle) * pixelsPerUnit;
        if (color.a <= 0.0f || size <= 0.0f) continue;
        AddDisc(discs, camera.WorldToScreenPoint(particle.position).XY(), size * 0.5f, color);
        if (settings.trails.enabled) AddTrail(trails, particle, settings, color, size, camera, strip);
    }
}

}  // namespace engine
