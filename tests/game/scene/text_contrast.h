#pragma once
// How well a label stands out from what is drawn behind it: the relative-luminance contrast
// ratio of the web's accessibility guidelines, (lighter + 0.05) / (darker + 0.05), from 1 to 21.

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/color.h"
#include "engine/platform/bitmap.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace MX::Scene {

inline float RelativeLuminance(engine::Color c) {
    auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

inline float ContrastRatio(engine::Color a, engine::Color b) {
    const float la = RelativeLuminance(a);
    const float lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// The contrast of the label's glyphs (its colour, faded by its alpha and its groups') over the
// pixels of `behind`, a frame drawn without any text, under the label's laid-out words. The
// lowest ratio but for the weakest 2 % of pixels, so a shape's smoothed edge under a word does
// not decide; 21 when the label lays out nothing on the frame.
inline float LabelContrast(const engine::Label& label, const engine::Bitmap& behind) {
    const engine::RectTransform& rect = *label.GetRectTransform();
    const engine::Canvas* canvas = rect.RootCanvas();
    if (!canvas) return 21.0f;
    const float alpha = label.color.a * engine::CanvasGroup::GroupAlpha(label.GetSceneObject());
    std::vector<float> ratios;
    for (const engine::TextSegment& piece : label.Layout(1.0f)) {
        // Screen points count up from the frame's bottom row.
        const engine::Vector2 from = canvas->CanvasToScreenPoint(rect.ToCanvasPoint(piece.topLeft));
        const engine::Vector2 to = canvas->CanvasToScreenPoint(
            rect.ToCanvasPoint({piece.topLeft.x + piece.size.x, piece.topLeft.y - piece.size.y}));
        const int x0 = std::max(0, static_cast<int>(std::min(from.x, to.x)));
        const int x1 = std::min(behind.Width(), static_cast<int>(std::max(from.x, to.x)));
        const int y0 = std::max(0, behind.Height() - static_cast<int>(std::max(from.y, to.y)));
        const int y1 = std::min(behind.Height(), behind.Height() - static_cast<int>(std::min(from.y, to.y)));
        for (int y = y0; y < y1; y += 2) {
            for (int x = x0; x < x1; x += 2) {
                const engine::Color back = behind.Pixel(x, y).ToColor();
                ratios.push_back(ContrastRatio(engine::Color::Lerp(back, label.color, alpha), back));
            }
        }
    }
    if (ratios.empty()) return 21.0f;
    const auto weakest = ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 50);
    std::nth_element(ratios.begin(), weakest, ratios.end());
    return *weakest;
}

}  // namespace MX::Scene
