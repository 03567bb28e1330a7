/*
 * Works out an element's rectangle from its parent's rectangle, the anchors, the pivot and the
 * size delta, and converts points between the element, its root canvas and the screen. The
 * position lives in the Transform's local position; anchored position and offsets are derived from
 * it through AnchorReference. GetRect climbs through the parents on each call, so a parent's
 * change shows at the next call. Rectangles are relative to the element's own origin, which is its
 * pivot, or the centre for a root canvas.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

void RectTransform::SetAnchorMin(Vector2 anchor) {
    // Read before the anchor changes, because the reference point moves with it; writing it back
    // shifts the local position so that the anchored position stays the same.
    const Vector2 position = AnchoredPosition();
    anchorMin_ = anchor;
    SetAnchoredPosition(position);
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    const Vector2 position = AnchoredPosition();
    anchorMax_ = anchor;
    SetAnchoredPosition(position);
}

void RectTransform::SetPivot(Vector2 pivot) {
    const Vector2 position = AnchoredPosition();
    pivot_ = pivot;
    SetAnchoredPosition(position);
}

Rect RectTransform::ParentRect() const {
    const Transform* parent = GetTransform().Parent();
    const RectTransform* parentRect = parent ? parent->Owner().GetComponent<RectTransform>() : nullptr;
    return parentRect ? parentRect->GetRect() : Rect{};
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    // The pivot picks a point between the anchors. With anchors 0 and 0.5 and pivot 0.5 that is
    // 0.25, so in a parent spanning -100 to 100 the reference is -50.
    const Vector2 anchor = anchorMin_ + Scale(anchorMax_ - anchorMin_, pivot_);
    return parent.Min() + Scale(parent.Size(), anchor);
}

Vector2 RectTransform::AnchoredPosition() const { return GetTransform().LocalPosition().XY() - AnchorReference(); }

void RectTransform::SetAnchoredPosition(Vector2 position) {
    const Vector2 local = AnchorReference() + position;
    GetTransform().SetLocalPosition({local.x, local.y, GetTransform().LocalPosition().z});
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Scale(sizeDelta_, pivot_); }
Vector2 RectTransform::OffsetMax() const { return AnchoredPosition() + Scale(sizeDelta_, Vector2::One() - pivot_); }

void RectTransform::SetOffsetMin(Vector2 offset) {
    const Vector2 change = offset - OffsetMin();
    // Moves the lower left and holds the upper right. A change of 10 at pivot 0.5 takes 10 off the
    // size and moves the position by 5, leaving OffsetMax at +5 - 5 = 0 change.
    sizeDelta_ -= change;
    SetAnchoredPosition(AnchoredPosition() + Scale(change, Vector2::One() - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 change = offset - OffsetMax();
    // The mirror case: growing by 10 at pivot 0.5 moves the position by 5, so OffsetMin stays put.
    sizeDelta_ += change;
    SetAnchoredPosition(AnchoredPosition() + Scale(change, pivot_));
}

Rect RectTransform::GetRect() const {
    Vector2 size;
    const Canvas* canvas = GetSceneObject().GetComponent<Canvas>();
    // A root canvas takes its size from the canvas and ignores anchors and pivot, which also ends
    // the climb through the parents.
    if (canvas && canvas->IsRootCanvas()) {
        size = canvas->Size();
        return {-0.5f * size.x, -0.5f * size.y, size.x, size.y};
    }
    // Anchors 0 and 1 in a parent 200 wide with a delta of -20 give 180; with equal anchors the
    // delta alone is the size.
    size = Scale(ParentRect().Size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* root = nullptr;
    for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
        // Keeps overwriting on the way up, so the topmost canvas wins over nested ones.
        if (Canvas* canvas = t->Owner().GetComponent<Canvas>()) root = canvas;
    }
    return root;
}

Vector2 RectTransform::ToCanvasPoint(Vector2 local) const {
    const Canvas* canvas = RootCanvas();
    if (!canvas) return local;
    // Goes through world space, so the rotation and scale of every object in between are included.
    return canvas->GetTransform().InverseTransformPoint(GetTransform().TransformPoint(local)).XY();
}

std::array<Vector2, 4> RectTransform::CanvasCorners() const {
    const Rect r = GetRect();
    // Graphic::PlaceOnScreen reads these by index, so the order must stay lower left, upper left,
    // upper right, lower right.
    return {ToCanvasPoint({r.XMin(), r.YMin()}), ToCanvasPoint({r.XMin(), r.YMax()}), ToCanvasPoint({r.XMax(), r.YMax()}),
            ToCanvasPoint({r.XMax(), r.YMin()})};
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screen, Vector2& local) const {
    const Canvas* canvas = RootCanvas();
    if (!canvas) return false;
    const Vector2 canvasPoint = canvas->ScreenToCanvasPoint(screen);
    local = GetTransform().InverseTransformPoint(canvas->GetTransform().TransformPoint(canvasPoint)).XY();
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    Vector2 local;
    if (!ScreenPointToLocalPoint(screen, local)) return false;
    const Rect r = GetRect();
    // Tested in the element's own space, so a rotated element is hit by its true shape. Edges
    // count as inside.
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

}  // namespace engine
