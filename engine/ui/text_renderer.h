#pragma once
// Text through SDL_ttf with the DejaVu Sans faces (fonts-dejavu-core). When the font files
// are missing an error is logged once and text measures and renders as nothing.

#include <optional>
#include <string>

#include "engine/core/vector.h"
#include "engine/platform/bitmap.h"

namespace engine {

class TextRenderer {
public:
    static bool Available();
    // Width and height of a line of UTF-8 text, in pixels.
    static Vector2 Measure(const std::string& text, int pixelSize, bool bold);
    static float LineHeight(int pixelSize, bool bold);
    // White text on a clear background, anti-aliased; nullopt for empty text or no font.
    static std::optional<Bitmap> Render(const std::string& text, int pixelSize, bool bold);
};

}  // namespace engine
