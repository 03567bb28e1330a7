#pragma once
// QVExtensions rectangle-layout helpers. Positions set here are local positions of the
// element's pivot; sizes change through the offsets, around the pivot.

#include "engine/core/rect.h"
#include "engine/core/vector.h"

namespace engine {
class RectTransform;
}

namespace QV::Core::QVExtensions {

// Component-wise sum (x, y, width, height).
engine::Rect QVAdd(engine::Rect a, engine::Rect b);
void SetDefaultScale(engine::RectTransform& trans);
void SetPivotAndAnchors(engine::RectTransform& trans, engine::Vector2 v);
void SetAnchors(engine::RectTransform& trans, engine::Vector2 v);
engine::Vector2 GetSize(const engine::RectTransform& trans);
float GetWidth(const engine::RectTransform& trans);
float GetHeight(const engine::RectTransform& trans);
// Local position (p.x, p.y), z kept.
void SetPositionOfPivot(engine::RectTransform& trans, engine::Vector2 p);
// Places the element so that the named corner of its rectangle is at `p`.
void SetLeftBottomPosition(engine::RectTransform& trans, engine::Vector2 p);
void SetLeftTopPosition(engine::RectTransform& trans, engine::Vector2 p);
void SetRightBottomPosition(engine::RectTransform& trans, engine::Vector2 p);
void SetRightTopPosition(engine::RectTransform& trans, engine::Vector2 p);
// Grows or shrinks the offsets so that the rectangle has this size, the pivot staying put.
void SetSize(engine::RectTransform& trans, engine::Vector2 size);
void SetWidth(engine::RectTransform& trans, float width);
void SetHeight(engine::RectTransform& trans, float height);

}  // namespace QV::Core::QVExtensions
