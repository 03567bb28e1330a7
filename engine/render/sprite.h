#pragma once
// Sprites by resource name: the built-in shapes "Square", "Circle", "Ring", "RoundedBox" and
// "Triangle", drawn as anti-aliased geometry, or a PNG file Sprites/<name>.png in the assets
// folder. Every sprite is 100 pixels to the world unit; a shape is 100x100 pixels (one unit).

#include <memory>
#include <string>

#include "engine/core/vector.h"
#include "engine/platform/bitmap.h"

namespace engine {

enum class SpriteShape { Image, Square, Circle, Ring, RoundedBox, Triangle };

struct Sprite {
    std::string name;
    SpriteShape shape = SpriteShape::Square;
    std::shared_ptr<const Bitmap> bitmap;  // PNG sprites only
    Vector2 pixelSize{100.0f, 100.0f};
    float pixelsPerUnit = 100.0f;

    Vector2 UnitSize() const { return pixelSize / pixelsPerUnit; }
};

class Sprites {
public:
    // The sprite of that name, read once and shared; nullptr (a warning, once per name) when
    // it is neither a shape nor a readable PNG.
    static std::shared_ptr<const Sprite> Find(const std::string& name);
    // Forgets the PNG sprites read so far (tests, and a fresh start-up).
    static void Clear();
};

}  // namespace engine
