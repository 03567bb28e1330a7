#pragma once
// How particles look on screen: each a soft-edged disc (one small round texture, filtered,
// so it stays smooth at any size), and particle trails as tapering feathered ribbons.

#include <memory>

#include "engine/platform/bitmap.h"
#include "engine/render/particle_settings.h"
#include "engine/render/particle_simulation.h"
#include "engine/render/sprite_mesh.h"

namespace engine {

class Camera;

// The disc every particle is drawn with: white, alpha falling off smoothly at the rim.
const Bitmap& ParticleDisc();

// Quads (textured with ParticleDisc) of every particle, and the particles' trails (untextured).
void BuildParticleMeshes(const ParticleSimulation& simulation, const ParticleSettings& settings, const Camera& camera,
                         Mesh& discs, Mesh& trails);

}  // namespace engine
