/*
 * Keeps a scroll offset, 0 at the top and ScrollRange() at the bottom, and positions the content
 * and its rows from it. Drags, the wheel and the setters change the offset and lay out at once;
 * LateUpdate applies velocity and spring-back while no drag is on, then lays out again, which
 * picks up changed row heights. LayOut also measures the content height behind ScrollRange, so the
 * range is that of the latest layout.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {
// Below this speed (canvas units per second) a list is taken as still.
constexpr float kRestingSpeed = 1.0f;
}  // namespace

RectTransform* ScrollView::Viewport() const {
    return viewport ? viewport.Get() : GetSceneObject().GetComponent<RectTransform>();
}

float ScrollView::ViewportHeight() const {
    const RectTransform* rect = Viewport();
    return rect ? rect->GetRect().height : 0.0f;
}

float ScrollView::ScrollRange() const { return std::max(0.0f, contentHeight_ - ViewportHeight()); }

float ScrollView::VerticalNormalizedPosition() const {
    const float range = ScrollRange();
    // The first case also avoids dividing by zero. With a range of 400, an offset of 100 reads
    // 0.75; an elastic pull past an end still reads 0 or 1.
    return range <= 0.0f ? 1.0f : 1.0f - std::clamp(offset_ / range, 0.0f, 1.0f);
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
    offset_ = (1.0f - std::clamp(position, 0.0f, 1.0f)) * ScrollRange();
    LayOut();
}

void ScrollView::ScrollBy(float dy) {
    offset_ = std::clamp(offset_ + dy, 0.0f, ScrollRange());
    // Without this an earlier fling would carry on from the new place.
    velocity = {};
    LayOut();
}

void ScrollView::OnBeginDrag(PointerEventData&) {
    dragging_ = true;
    velocity = {};
}

void ScrollView::OnDrag(PointerEventData& data) {
    // Screen y grows downwards: a finger moving up scrolls to rows further down.
    float dy = -data.delta.y;
    const float range = ScrollRange();
    if (movementType == MovementType::Elastic && (offset_ < 0.0f || offset_ > range)) dy *= 0.5f;  // resisting past the ends
    offset_ += dy;
    if (movementType == MovementType::Clamped) offset_ = std::clamp(offset_, 0.0f, range);
    const float dt = Time::UnscaledDeltaTime();
    // Averages the old velocity with this event's, which evens out jerky input: from rest, 10
    // units in 0.02 s is 500 per second and stores 250.
    if (dt > 0.0f) velocity = {0.0f, std::lerp(velocity.y, dy / dt, 0.5f)};
    LayOut();
}

void ScrollView::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollView::OnScroll(PointerEventData& data) {
    if (!dragging_) ScrollBy(-data.scrollDelta * scrollSensitivity);
}

void ScrollView::LateUpdate() {
    const float dt = Time::UnscaledDeltaTime();
    const float range = ScrollRange();
    if (!dragging_ && dt > 0.0f) {
        offset_ += velocity.y * dt;
        // Raising the rate to dt makes the decay independent of frame rate: two half-second steps
        // multiply to the same factor as one full second.
        velocity.y *= std::pow(decelerationRate, dt);
        if (std::abs(velocity.y) < kRestingSpeed) velocity.y = 0.0f;
        const float end = std::clamp(offset_, 0.0f, range);
        // Zero elasticity is handled as a hard stop, which also keeps it out of the division
        // below.
        if (movementType == MovementType::Clamped || elasticity <= 0.0f) {
            if (end != offset_) velocity = {};
            offset_ = end;
        } else if (end != offset_) {
            velocity = {};
            // The overshoot shrinks by e^(-dt / elasticity): 100 units past the end, with both at
            // 0.1 s, leaves about 37. The exponential never quite arrives, hence the snap within
            // half a unit.
            offset_ = end + (offset_ - end) * std::exp(-dt / elasticity);
            if (std::abs(offset_ - end) < 0.5f) offset_ = end;
        }
    }
    LayOut();
}

void ScrollView::LayOut() {
    if (!content) return;
    const float top = ViewportHeight() * 0.5f;
    float y = padding;
    for (Transform* child : content->GetTransform().Children()) {
        SceneObject& row = child->Owner();
        auto* rect = row.GetComponent<RectTransform>();
        if (!rect) continue;
        const float height = rect->GetRect().height;
        // Local y is the row's centre, measured up from the viewport's middle: in a viewport 600
        // high, a first row of 100 with padding 16 sits at 300 - 16 - 50 = 234.
        child->SetLocalPosition({0.0f, top - y - height * 0.5f, 0.0f});
        y += height + spacing;
    }
    // The loop added a spacing after the last row too; it is taken off here.
    contentHeight_ = y - spacing + padding;
    content->GetTransform().SetLocalPosition({0.0f, offset_, 0.0f});
    ShowVisibleRows();
}

void ScrollView::ShowVisibleRows() {
    const float half = ViewportHeight() * 0.5f;
    for (Transform* child : content->GetTransform().Children()) {
        auto* rect = child->Owner().GetComponent<RectTransform>();
        if (!rect) continue;
        const float centre = child->LocalPosition().y + offset_;
        const float reach = rect->GetRect().height * 0.5f;
        // Both sides are strict, so a row that merely touches an edge is hidden.
        const bool visible = centre + reach > -half && centre - reach < half;
        if (child->Owner().ActiveSelf() != visible) child->Owner().SetActive(visible);
    }
}

}  // namespace engine
