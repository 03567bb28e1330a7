#pragma once
// Pointer events from touches and the mouse (a World service, run in the Input stage). Each
// frame it reads Input's touches: a press raycasts through every enabled raycaster (overlay
// canvases first, then by camera depth and canvas sorting order, highest first), selects the
// object's select handler and sends down; moving past pixelDragThreshold from the press
// begins a drag when something handles drags, which cancels the click; release sends up and,
// over the pressed object with no drag, click. Enter and exit follow the object under each
// pointer; the mouse also hovers without a press, and its wheel scrolls the first object with a
// scroll handler from the one under it up. Tests inject touches through Input.

#include <map>
#include <vector>

#include "engine/core/vector.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class GraphicRaycaster;
class SceneObject;

class EventSystem {
public:
    explicit EventSystem(World& world);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    float pixelDragThreshold = 10.0f;

    void Add(GraphicRaycaster& raycaster);
    void Remove(GraphicRaycaster& raycaster);

    // The object of the topmost graphic under the point, or nullptr.
    SceneObject* RaycastTop(Vector2 screenPoint) const;

    SceneObject* CurrentSelected() const { return selected_.Get(); }
    // Deselects the old object and selects the new one (nullptr: none).
    void SetSelected(SceneObject* object);
    // Sends submit to the selected object's handlers while it is active; false when none took it.
    bool SubmitSelected();

    // One frame of pointer processing (the Input stage runs it).
    void Process();

private:
    void Press(PointerEventData& data, Vector2 position);
    void Move(PointerEventData& data, Vector2 position);
    void Release(PointerEventData& data, Vector2 position, bool cancelled);
    void UpdateHover(PointerEventData& data, SceneObject* now);
    std::vector<GraphicRaycaster*> RaycastersInOrder() const;

    World& world_;
    World::HookId hook_;
    std::vector<Ref<GraphicRaycaster>> raycasters_;
    std::map<int, PointerEventData> pointers_;
    Ref<SceneObject> selected_;
};

}  // namespace engine
