/*
 * Collects the graphics of one canvas that lie under a screen point, and keeps the raycaster
 * registered with the EventSystem while it is enabled. EventSystem::RaycastTop takes the front of
 * the returned list.
 */
#include "engine/ui/graphic_raycaster.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Canvas* GraphicRaycaster::GetCanvas() const { return GetSceneObject().GetComponent<Canvas>(); }

std::vector<Graphic*> GraphicRaycaster::Raycast(Vector2 screenPoint) const {
    std::vector<Graphic*> hits;
    const Canvas* canvas = GetCanvas();
    if (!IsActiveAndEnabled() || !canvas || !canvas->IsShown() || !canvas->PixelRect().Contains(screenPoint)) return hits;
    // Passing false keeps graphics below a group alpha of 0 in the walk, so a fully faded group
    // still takes hits unless the group check excludes it.
    CanvasSystem::ForEachGraphic(*canvas, false, [&](Graphic& graphic, float) {
        const RectTransform* rect = graphic.GetRectTransform();
        if (graphic.raycastTarget && rect && CanvasGroup::GroupsBlockRaycasts(graphic.GetSceneObject()) &&
            rect->ContainsScreenPoint(screenPoint)) {
            hits.push_back(&graphic);
        }
    });
    // Graphics are visited in drawing order, so reversing puts the one drawn last, on top, first.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

void GraphicRaycaster::OnEnable() { World::Current().Service<EventSystem>().Add(*this); }
void GraphicRaycaster::OnDisable() { World::Current().Service<EventSystem>().Remove(*this); }

}  // namespace engine
