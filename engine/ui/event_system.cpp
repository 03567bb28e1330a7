/*
 * Turns each frame's touches and mouse state into handler calls on scene objects. Process routes a
 * touch by its phase to Press, Move or Release, which raycast for the object under the pointer and
 * keep one PointerEventData per pointer id between frames. What a press stores there (its
 * position, the pressed object, the drag object) decides what later moves and the release send.
 * Each of the three also runs UpdateHover, as does a mouse that has no touch this frame, so enter
 * and exit calls follow the same raycasts.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_dispatch.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"

namespace engine {
namespace {

bool IsAncestorOrSelf(const SceneObject& ancestor, const SceneObject& object) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        if (&t->Owner() == &ancestor) return true;
    }
    return false;
}

// The nearest object that holds both (or nullptr when they share no root).
SceneObject* CommonRoot(SceneObject* a, SceneObject* b) {
    // Climbing from `a`, the first object that also holds `b` is the nearest common one. A null on
    // either side gives nullptr, which makes UpdateHover walk the whole chain up to the root.
    for (Transform* t = a ? &a->GetTransform() : nullptr; t; t = t->Parent()) {
        if (b && IsAncestorOrSelf(t->Owner(), *b)) return &t->Owner();
    }
    return nullptr;
}

// Drawn later means on top: overlay canvases, then higher camera depth, then higher order.
auto Priority(const GraphicRaycaster& raycaster) {
    const Canvas* canvas = raycaster.GetCanvas();
    const Camera* camera = canvas ? canvas->DrawingCamera() : nullptr;
    // Tuples compare from left to right, so an overlay canvas of order 0 still beats a camera
    // canvas of order 100. A raycaster without a canvas ranks among the overlays, but its Raycast
    // returns no hits.
    return std::make_tuple(camera == nullptr, camera ? camera->depth : 0.0f, canvas ? canvas->sortingOrder : 0);
}

}  // namespace

// The hook captures `this`, so the destructor has to remove it before the object goes away.
EventSystem::EventSystem(World& world) : world_(world), hook_(world.AddHook(FrameStage::Input, HookOrder::PointerEvents, [this] { Process(); })) {}

EventSystem::~EventSystem() { world_.RemoveHook(hook_); }

void EventSystem::Add(GraphicRaycaster& raycaster) {
    for (const auto& ref : raycasters_) {
        // Adding a raycaster twice keeps one entry, so it is not asked twice per raycast.
        if (ref.Get() == &raycaster) return;
    }
    raycasters_.emplace_back(&raycaster);
}

void EventSystem::Remove(GraphicRaycaster& raycaster) {
    // Empty references are swept out along with the given raycaster.
    std::erase_if(raycasters_, [&](const Ref<GraphicRaycaster>& ref) { return ref.Get() == &raycaster || !ref; });
}

std::vector<GraphicRaycaster*> EventSystem::RaycastersInOrder() const {
    std::vector<GraphicRaycaster*> ordered;
    for (const auto& ref : raycasters_) {
        if (GraphicRaycaster* raycaster = ref.Get()) ordered.push_back(raycaster);
    }
    // The comparison is reversed to put the highest priority first; raycasters of equal priority
    // stay in the order they were added.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const GraphicRaycaster* a, const GraphicRaycaster* b) { return Priority(*a) > Priority(*b); });
    return ordered;
}

SceneObject* EventSystem::RaycastTop(Vector2 screenPoint) const {
    for (const GraphicRaycaster* raycaster : RaycastersInOrder()) {
        const auto hits = raycaster->Raycast(screenPoint);
        // The first raycaster with a hit ends the search, so its top graphic hides the canvases
        // below even when it has no handlers.
        if (!hits.empty()) return &hits.front()->GetSceneObject();
    }
    return nullptr;
}

void EventSystem::SetSelected(SceneObject* object) {
    if (selected_.Get() == object) return;
    SceneObject* previous = selected_.Get();
    // The new selection is stored before handlers run, so CurrentSelected already returns it
    // inside OnDeselect, and selecting the same object again from a handler returns at once.
    selected_ = object;
    ExecuteOn<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.OnDeselect(); });
    ExecuteOn<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

bool EventSystem::SubmitSelected() {
    return ExecuteOn<ISubmitHandler>(selected_.Get(), [](ISubmitHandler& h) { h.OnSubmit(); });
}

void EventSystem::Process() {
    std::set<int> seen;
    for (const Touch& touch : Input::Touches()) {
        seen.insert(touch.fingerId);
        // Creates the record on a finger's first touch. References into a std::map survive
        // insertions, so `data` stays valid while other pointers are added.
        PointerEventData& data = pointers_[touch.fingerId];
        data.pointerId = touch.fingerId;
        switch (touch.phase) {
            case TouchPhase::Began: Press(data, touch.position); break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary: Move(data, touch.position); break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled: Release(data, touch.position, touch.phase == TouchPhase::Canceled); break;
        }
    }
    // Skipped when the mouse came as a touch this frame: its record is already up to date, and a
    // second pass would overwrite its delta.
    if (Input::MousePresent() && !seen.count(kMouseTouchId)) {
        PointerEventData& mouse = pointers_[kMouseTouchId];
        mouse.pointerId = kMouseTouchId;
        // The delta needs the old position, so it is taken before the position is replaced.
        mouse.delta = Input::MousePosition() - mouse.position;
        mouse.position = Input::MousePosition();
        UpdateHover(mouse, RaycastTop(mouse.position));
    }
    if (Input::MousePresent() && Input::MouseWheel() != 0.0f) {
        PointerEventData& mouse = pointers_[kMouseTouchId];
        mouse.scrollDelta = Input::MouseWheel();
        ExecuteHierarchy<IScrollHandler>(RaycastTop(Input::MousePosition()), [&](IScrollHandler& h) { h.OnScroll(mouse); });
        // The record outlives the frame, so the wheel value is cleared to keep it out of later
        // events.
        mouse.scrollDelta = 0.0f;
    }
}

void EventSystem::UpdateHover(PointerEventData& data, SceneObject* now) {
    SceneObject* before = data.pointerEnter.Get();
    if (before == now) return;
    // Objects holding both the old and the new target are neither left nor entered. Going from one
    // child of a panel to another sends exit to the first and enter to the second, and nothing to
    // the panel.
    SceneObject* common = CommonRoot(before, now);
    for (Transform* t = before ? &before->GetTransform() : nullptr; t && &t->Owner() != common; t = t->Parent()) {
        ExecuteOn<IPointerExitHandler>(&t->Owner(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    // Changed between the two loops, so exit handlers still read the old object and enter handlers
    // the new one.
    data.pointerEnter = now;
    for (Transform* t = now ? &now->GetTransform() : nullptr; t && &t->Owner() != common; t = t->Parent()) {
        ExecuteOn<IPointerEnterHandler>(&t->Owner(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
}

void EventSystem::Press(PointerEventData& data, Vector2 position) {
    data.delta = {};
    data.position = position;
    data.pressPosition = position;
    data.eligibleForClick = true;
    data.dragging = false;
    SceneObject* hit = RaycastTop(position);
    UpdateHover(data, hit);
    // With no select handler under the press this passes nullptr, which clears the selection.
    SetSelected(FindHandler<ISelectHandler>(hit));
    SceneObject* pressed = ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // Without a down handler, the object that handles clicks is remembered, so that Release can
    // still match it and send the click.
    data.pointerPress = pressed ? pressed : FindHandler<IPointerClickHandler>(hit);
    data.pointerDrag = FindHandler<IDragHandler>(hit);
}

void EventSystem::Move(PointerEventData& data, Vector2 position) {
    data.delta = position - data.position;
    data.position = position;
    UpdateHover(data, RaycastTop(position));
    SceneObject* dragged = data.pointerDrag.Get();
    if (!dragged) return;
    const float threshold = pixelDragThreshold * pixelDragThreshold;
    // Squared lengths save a root: at a threshold of 10, a move of (6, 8) gives 36 + 64 = 100 and
    // just begins the drag.
    if (!data.dragging && (position - data.pressPosition).SqrMagnitude() >= threshold) {
        data.dragging = true;
        data.eligibleForClick = false;
        ExecuteOn<IBeginDragHandler>(dragged, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        if (SceneObject* pressed = data.pointerPress.Get(); pressed && pressed != dragged) {
            ExecuteOn<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            // This object has had its up event, so it is forgotten and Release does not send
            // another. When pressed and dragged are the same object, its up waits for the release.
            data.pointerPress = nullptr;
        }
    }
    // The frame that begins the drag sends OnDrag too, provided the pointer moved in that frame; a
    // resting pointer sends none.
    if (data.dragging && data.delta != Vector2::Zero()) {
        ExecuteOn<IDragHandler>(dragged, [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

void EventSystem::Release(PointerEventData& data, Vector2 position, bool cancelled) {
    data.delta = position - data.position;
    data.position = position;
    SceneObject* pressed = data.pointerPress.Get();
    // A cancelled touch still sends up, so a pressed handler can let go; only the click is
    // withheld.
    ExecuteOn<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    SceneObject* hit = RaycastTop(position);
    if (!cancelled && pressed && data.eligibleForClick && FindHandler<IPointerClickHandler>(hit) == pressed) {
        ExecuteOn<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (data.dragging) ExecuteOn<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    // Cleared after the up, click and end-drag calls, whose handlers can therefore still read the
    // press and drag state.
    data.pointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
    data.eligibleForClick = false;
    // A finger leaves the screen with its release; the mouse stays and goes on hovering.
    const bool hovering = data.pointerId == kMouseTouchId && Input::MousePresent();
    UpdateHover(data, hovering ? hit : nullptr);
    // `data` refers to the erased entry, so nothing may use it after this line.
    if (!hovering) pointers_.erase(data.pointerId);
}

}  // namespace engine
