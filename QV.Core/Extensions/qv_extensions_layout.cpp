/*
 * Places and sizes layout rectangles through their pivot. The corner setters turn a wanted corner
 * into a pivot position using the current pivot and size, then write it through SetLocal, which
 * keeps z. Because they read both values at the time of the call, set pivot and size before
 * placing a corner; a later change does not repeat the placement. Resizing goes through SetSize,
 * which moves the offsets.
 */
#include "QV.Core/Extensions/qv_extensions_layout.h"

#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace QV::Core::QVExtensions {
namespace {

void SetLocal(engine::RectTransform& trans, float x, float y) {
    trans.GetTransform().SetLocalPosition({x, y, trans.GetTransform().LocalPosition().z});
}

}  // namespace

engine::Rect QVAdd(engine::Rect a, engine::Rect b) { return {a.x + b.x, a.y + b.y, a.width + b.width, a.height + b.height}; }

void SetDefaultScale(engine::RectTransform& trans) { trans.GetTransform().SetLocalScale(engine::Vector3::One()); }

void SetPivotAndAnchors(engine::RectTransform& trans, engine::Vector2 v) {
    trans.SetPivot(v);
    SetAnchors(trans, v);
}

// Both anchors land on one point, so the element is no longer anchored to a stretch between two.
void SetAnchors(engine::RectTransform& trans, engine::Vector2 v) {
    trans.SetAnchorMin(v);
    trans.SetAnchorMax(v);
}

engine::Vector2 GetSize(const engine::RectTransform& trans) { return trans.GetRect().Size(); }
float GetWidth(const engine::RectTransform& trans) { return trans.GetRect().width; }
float GetHeight(const engine::RectTransform& trans) { return trans.GetRect().height; }

void SetPositionOfPivot(engine::RectTransform& trans, engine::Vector2 p) { SetLocal(trans, p.x, p.y); }

void SetLeftBottomPosition(engine::RectTransform& trans, engine::Vector2 p) {
    // The pivot lies its own fraction of the size away from the left and bottom edges. For p =
    // (10, 20), pivot (0.5, 0.5) and size 200 x 100, the local position is (110, 70).
    SetLocal(trans, p.x + trans.Pivot().x * GetWidth(trans), p.y + trans.Pivot().y * GetHeight(trans));
}

void SetLeftTopPosition(engine::RectTransform& trans, engine::Vector2 p) {
    SetLocal(trans, p.x + trans.Pivot().x * GetWidth(trans), p.y - (1.0f - trans.Pivot().y) * GetHeight(trans));
}

void SetRightBottomPosition(engine::RectTransform& trans, engine::Vector2 p) {
    SetLocal(trans, p.x - (1.0f - trans.Pivot().x) * GetWidth(trans), p.y + trans.Pivot().y * GetHeight(trans));
}

void SetRightTopPosition(engine::RectTransform& trans, engine::Vector2 p) {
    SetLocal(trans, p.x - (1.0f - trans.Pivot().x) * GetWidth(trans), p.y - (1.0f - trans.Pivot().y) * GetHeight(trans));
}

void SetSize(engine::RectTransform& trans, engine::Vector2 size) {
    const engine::Vector2 d = size - GetSize(trans);
    const engine::Vector2 pivot = trans.Pivot();
    // The size change is split by the pivot: growing 40 wide with pivot x 0.25 moves the left edge
    // by -10 and the right by +30.
    trans.SetOffsetMin(trans.OffsetMin() - engine::Vector2(d.x * pivot.x, d.y * pivot.y));
    trans.SetOffsetMax(trans.OffsetMax() + engine::Vector2(d.x * (1.0f - pivot.x), d.y * (1.0f - pivot.y)));
}

// Passing the current height makes its difference zero, so the vertical offsets stay unchanged.
void SetWidth(engine::RectTransform& trans, float width) { SetSize(trans, {width, GetSize(trans).y}); }
void SetHeight(engine::RectTransform& trans, float height) { SetSize(trans, {GetSize(trans).x, height}); }

}  // namespace QV::Core::QVExtensions
