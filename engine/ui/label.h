#pragma once
// A text label over its rectangle, with rich-text markup (see rich_text.h) unless richText is
// off, which labels showing outside text (file names, song titles) need so that a "<" in the
// text is shown as it is. Text is drawn at the canvas's pixel scale, so it stays sharp.

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/bitmap.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

class Label : public Graphic {
public:
    int fontSize = 36;
    bool bold = false;
    bool richText = true;
    bool wrap = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // An outline of outlineWidth canvas units round the glyphs, drawn when its alpha is above 0.
    Color outlineColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
    float outlineWidth = 0.0f;

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    // The laid-out pieces at a pixel scale (screen pixels per canvas unit), in the label's space.
    std::vector<TextSegment> Layout(float pixelScale = 1.0f) const;

    void Draw(Graphics& graphics, const Canvas& canvas, float groupAlpha) const override;

private:
    struct RenderedSegment {
        TextSegment segment;
        std::optional<Bitmap> bitmap;
    };
    struct CacheKey {
        std::string text;
        int fontSize = 0;
        bool bold = false;
        bool richText = false;
        bool wrap = false;
        TextAnchor alignment = TextAnchor::UpperLeft;
        float width = 0.0f;
        float height = 0.0f;
        float scale = 0.0f;
        bool operator==(const CacheKey&) const = default;
    };
    const std::vector<RenderedSegment>& Rendered(float pixelScale) const;

    std::string text_;
    mutable std::optional<CacheKey> cachedKey_;
    mutable std::vector<RenderedSegment> cached_;
};

}  // namespace engine
