#pragma once
// Rectangle layout of a UI element, relative to its parent's rectangle. The element's
// Transform local position is where its pivot sits in the parent's space (origin at the
// parent's pivot); the anchored position is that position measured from the anchor reference
// point, so changing anchors or pivot keeps the anchored position, as a designer expects.
// Size = parent size x (anchorMax - anchorMin) + sizeDelta. A root canvas's rectangle is the
// canvas's size.

#include <array>

#include "engine/core/rect.h"
#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetPivot(Vector2 pivot);
    void SetSizeDelta(Vector2 sizeDelta) { sizeDelta_ = sizeDelta; }

    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // The lower-left and upper-right corners measured from their anchors.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);

    // The element's rectangle in its own space: (-pivot x size, size).
    Rect GetRect() const;
    Rect ParentRect() const;

    // The topmost canvas above (or on) this element; nullptr outside a canvas.
    Canvas* RootCanvas() const;
    // A point of this element's space in its root canvas's space (origin at the canvas centre).
    Vector2 ToCanvasPoint(Vector2 local) const;
    // The rectangle's corners in the root canvas's space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector2, 4> CanvasCorners() const;
    // The screen point in this element's space; false outside a canvas.
    bool ScreenPointToLocalPoint(Vector2 screen, Vector2& local) const;
    bool ContainsScreenPoint(Vector2 screen) const;

private:
    Vector2 AnchorReference() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
