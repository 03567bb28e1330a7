#pragma once
// A vertical list that scrolls: the content's children are laid out top to bottom (each at
// its own height, `spacing` apart, centred across), the content is moved by dragging, by the
// mouse wheel over it, by ScrollBy and by a velocity that decays, and it is kept within the viewport:
// Clamped stops at the ends, Elastic lets a drag pull past them and springs back.
// Rows wholly outside the viewport are deactivated (the renderer has no clipping); the screen
// covers the edges with its own header and footer.
//
// Normalised position: 1 shows the top of the content, 0 its bottom; content no taller than the
// viewport always reads 1.

#include "engine/core/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class RectTransform;

class ScrollView final : public Component,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
public:
    enum class MovementType { Elastic, Clamped };

    Ref<RectTransform> viewport;  // the visible window; this object's rectangle when not set
    Ref<RectTransform> content;   // the rows' parent, a child of the viewport
    MovementType movementType = MovementType::Elastic;
    float spacing = 16.0f;
    float padding = 16.0f;         // above the first row and below the last
    float elasticity = 0.1f;       // seconds to spring most of the way back
    float decelerationRate = 0.135f;  // the velocity left after one second
    Vector2 velocity;              // canvas units per second (y: up moves the content up)
    float scrollSensitivity = 120.0f;  // canvas units per notch of the mouse wheel

    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    void StopMovement() { velocity = {}; }
    // Moves the content by dy canvas units at once (positive shows rows further down).
    void ScrollBy(float dy);

    float ContentHeight() const { return contentHeight_; }
    // How far the content may move: 0 (top shown) .. ScrollRange() (bottom shown); 0 when it fits.
    float ScrollRange() const;

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    // The wheel turned up shows rows further up.
    void OnScroll(PointerEventData& data) override;

protected:
    void LateUpdate() override;

private:
    RectTransform* Viewport() const;
    float ViewportHeight() const;
    void LayOut();
    void ShowVisibleRows();

    float offset_ = 0.0f;  // how far the content is scrolled down from its top
    float contentHeight_ = 0.0f;
    bool dragging_ = false;
};

}  // namespace engine
