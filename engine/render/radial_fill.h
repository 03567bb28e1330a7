#pragma once
// Radial fill: keeps the part of a sprite mesh (centred on the origin, before it is placed)
// that a hand sweeping from straight up covers, over `amount` of a full turn.

#include "engine/render/sprite_mesh.h"

namespace engine {

// `amount` at or below 0 leaves nothing, at or above 1 the whole mesh.
Mesh ClipRadial360(const Mesh& mesh, float amount, bool clockwise = true);

}  // namespace engine
