#pragma once
// Lays styled runs out in a rectangle: lines break at "\n" and, with wrapping, between words
// that would pass the right edge; lines are aligned by the anchor. Pure arithmetic over a
// measuring function, so it is testable without fonts.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/rect.h"
#include "engine/core/vector.h"
#include "engine/ui/rich_text.h"

namespace engine {

// The engine's nine text anchors.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct TextMeasure {
    std::function<Vector2(const std::string& text, const TextStyle& style)> size;
    std::function<float(const TextStyle& style)> lineHeight;
};

// One piece of a line in one style; `topLeft` is in the area's space (y up).
struct TextSegment {
    std::string text;
    TextStyle style;
    Vector2 topLeft;
    Vector2 size;
};

std::vector<TextSegment> LayoutText(const std::vector<TextRun>& runs, Rect area, TextAnchor anchor, bool wrap,
                                    const TextMeasure& measure);

}  // namespace engine
