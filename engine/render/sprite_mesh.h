#pragma once
// Triangles that draw a sprite over a size in screen pixels, centred on the origin (y up).
// Shapes get a one-pixel feathered edge, so they look smooth at any size and angle; PNG
// sprites are a textured quad. Without a sprite the quad is plain colour.

#include <vector>

#include "engine/core/color.h"
#include "engine/core/vector.h"
#include "engine/platform/graphics.h"
#include "engine/render/sprite.h"

namespace engine {

using Mesh = std::vector<Vertex>;

Mesh BuildSpriteMesh(const Sprite* sprite, Vector2 pixelSize, Color color);
// Turns the mesh by `degrees` (counter-clockwise) about the origin, then moves it to `center`.
void PlaceMesh(Mesh& mesh, Vector2 center, float degrees);
// Draws the sprite at `center`, turned by `degrees`: a PNG sprite as its textured quad, a shape
// through a texture painted once for its kind and size and then only copied and tinted.
void DrawSprite(Graphics& graphics, const Sprite* sprite, Vector2 pixelSize, Color color, Vector2 center, float degrees);

}  // namespace engine
