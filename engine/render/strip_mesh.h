#pragma once
// Triangles of a ribbon through points in screen pixels, with a width and a colour per point
// and a one-pixel feathered edge on both sides, so that trails look smooth at any angle.
// Corners are mitred (capped at twice the width, so sharp turns do not spike). Untextured: the
// software renderer blends plain triangles at less than half the cost of textured ones.

#include <span>

#include "engine/core/color.h"
#include "engine/core/vector.h"
#include "engine/render/sprite_mesh.h"

namespace engine {

struct StripPoint {
    Vector2 position;  // screen pixels
    float width;       // pixels; 0 or less leaves only the feather at this point
    Color color;
};

// Appends the ribbon to `mesh`; fewer than two points add nothing.
void AddStrip(Mesh& mesh, std::span<const StripPoint> points);

}  // namespace engine
