#pragma once
// A line of text in the world (floating numbers over the playfield): drawn centred on its
// object's position, characterSize world units high per line, tinted by `color` with alpha,
// by sorting order among the other world renderers. The text is rasterised at the camera's
// pixel size and kept until the text or that size changes.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class TextMesh : public Renderer {
public:
    Color color = Color::White();
    float characterSize = 0.5f;
    bool bold = true;
    // An outline of outlineWidth world units round the glyphs, drawn when its alpha is above 0.
    Color outlineColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
    float outlineWidth = 0.0f;

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    void Draw(Graphics& graphics, const Camera& camera) const override;

private:
    struct Rendered {
        std::string text;
        int pixelSize = 0;
        bool bold = false;
        std::shared_ptr<Sprite> sprite;  // nullptr: nothing to draw (empty text, no font)
    };

    std::string text_;
    mutable std::optional<Rendered> rendered_;
};

}  // namespace engine
