/*
 * Lays out a label's text, renders each piece to a bitmap and draws the pieces as textured quads.
 * Draw asks Rendered for the pieces at the canvas's scale, and Rendered runs Layout again only
 * when its cache key has changed. Measuring and rendering both go through PixelSize, so the
 * bitmaps match the space laid out for them. Pieces are kept in the label's units and converted to
 * screen points on each draw.
 */
#include "engine/ui/label.h"

#include <cmath>

#include "engine/platform/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_renderer.h"

namespace engine {
namespace {

// Rounds to whole pixels with a floor of 1: size 36 at scale 1.5 gives 54, while size 1 at scale
// 0.2 gives 1.
int PixelSize(const TextStyle& style, float scale) { return std::max(1, static_cast<int>(std::lround(style.size * scale))); }

}  // namespace

std::vector<TextSegment> Label::Layout(float pixelScale) const {
    const RectTransform* rect = GetRectTransform();
    if (!rect || text_.empty() || pixelScale <= 0.0f) return {};
    // The base style has no colour, which is how Draw tells untagged text, drawn in the label's
    // colour, from text with its own.
    const TextStyle base{std::nullopt, bold, fontSize};
    const std::vector<TextRun> runs = richText ? ParseRichText(text_, base) : std::vector<TextRun>{{text_, base}};
    const Rect area = rect->GetRect();
    // Laid out in screen pixels, then brought back to the label's units.
    const Rect pixelArea(area.x * pixelScale, area.y * pixelScale, area.width * pixelScale, area.height * pixelScale);
    TextMeasure measure{
        [pixelScale](const std::string& text, const TextStyle& style) {
            return TextRenderer::Measure(text, PixelSize(style, pixelScale), style.bold);
        },
        [pixelScale](const TextStyle& style) { return TextRenderer::LineHeight(PixelSize(style, pixelScale), style.bold); }};
    std::vector<TextSegment> segments = LayoutText(runs, pixelArea, alignment, wrap, measure);
    for (TextSegment& segment : segments) {
        // At scale 2 a 200 by 50 area is laid out as 400 by 100 pixels, and a piece 60 pixels wide
        // comes back as 30 units.
        segment.topLeft = segment.topLeft / pixelScale;
        segment.size = segment.size / pixelScale;
    }
    return segments;
}

const std::vector<Label::RenderedSegment>& Label::Rendered(float pixelScale) const {
    const RectTransform* rect = GetRectTransform();
    const Rect area = rect ? rect->GetRect() : Rect{};
    // Must list everything the layout and bitmaps depend on, or a change would go on showing the
    // old text. The label's colour, tint and outline are left out because they are applied when
    // drawing, so a fade renders no text again.
    CacheKey key{text_, fontSize, bold, richText, wrap, alignment, area.width, area.height, pixelScale};
    if (cachedKey_ && *cachedKey_ == key) return cached_;
    cached_.clear();
    for (TextSegment& segment : Layout(pixelScale)) {
        auto bitmap = TextRenderer::Render(segment.text, PixelSize(segment.style, pixelScale), segment.style.bold);
        // The bitmap is made first, since moving the segment away may empty the text it is
        // rendered from.
        cached_.push_back({std::move(segment), std::move(bitmap)});
    }
    cachedKey_ = std::move(key);
    return cached_;
}

namespace {
// Eight copies round the glyphs make the outline.
constexpr float kDiagonal = 0.7071f;
// 0.7071 is about 1/√2, which makes the diagonal offsets as long as the straight ones.
const Vector2 kOutlineDirections[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {kDiagonal, kDiagonal}, {-kDiagonal, kDiagonal},
                                      {kDiagonal, -kDiagonal}, {-kDiagonal, -kDiagonal}};
}  // namespace

void Label::Draw(Graphics& graphics, const Canvas& canvas, float groupAlpha) const {
    const RectTransform* rect = GetRectTransform();
    if (!rect) return;
    const float scale = canvas.ScaleFactor();
    const Color labelColor = DrawColor(groupAlpha);
    for (const RenderedSegment& rendered : Rendered(scale)) {
        if (!rendered.bitmap) continue;
        const TextSegment& s = rendered.segment;
        // Corners run clockwise from the top left; y points up, so the lower ones subtract the
        // height. The texture coordinates below follow the same order.
        const Vector2 local[4] = {s.topLeft, s.topLeft + Vector2(s.size.x, 0.0f), s.topLeft + Vector2(s.size.x, -s.size.y),
                                  s.topLeft - Vector2(0.0f, s.size.y)};
        Vector2 screen[4];
        for (int i = 0; i < 4; ++i) screen[i] = canvas.CanvasToScreenPoint(rect->ToCanvasPoint(local[i]));
        // Whole pixels keep glyphs sharp when the label is not turned or scaled oddly.
        const Vector2 snap(std::round(screen[0].x) - screen[0].x, std::round(screen[0].y) - screen[0].y);
        // A colour tag replaces the label's colour; the tint and the groups' alpha still apply.
        Color color = labelColor;
        if (s.style.color) {
            color = *s.style.color * Tint();
            color.a *= groupAlpha;
        }
        const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        auto drawAt = [&](Vector2 offset, Color tint) {
            std::vector<Vertex> vertices;
            // Two triangles share the diagonal from corner 0 to 2. All corners get the same snap,
            // so a top left at (10.3, 20.6) lands on (10, 21) without distorting the quad.
            for (int corner : {0, 1, 2, 0, 2, 3}) vertices.push_back({screen[corner] + snap + offset, tint, uv[corner]});
            graphics.DrawTriangles(vertices, &*rendered.bitmap);
        };
        if (outlineColor.a > 0.0f && outlineWidth > 0.0f) {
            Color outline = outlineColor * Tint();
            outline.a *= groupAlpha;
            // Drawn before the text so that it covers their middle. The width is in canvas units:
            // 2 at scale 1.5 is 3 pixels.
            for (const Vector2 direction : kOutlineDirections) drawAt(direction * (outlineWidth * scale), outline);
        }
        drawAt({}, color);
    }
}

}  // namespace engine
