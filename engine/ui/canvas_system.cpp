/*
 * Keeps the list of enabled canvases and draws them as a pass of the render system. For a given
 * camera, Draw picks the shown root canvases, sorts them and walks each object tree, passing the
 * combined group alpha to each graphic. Nested canvases are left out of the pick because the walk
 * from their root reaches them.
 */
#include "engine/ui/canvas_system.h"

#include <algorithm>

#include "engine/render/render_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

// Depth first, with an object's own graphics before its children, so children draw over their
// parent. An inactive object hides its whole subtree, while a disabled graphic skips just itself.
void Walk(const SceneObject& object, float parentAlpha, bool skipInvisible, const std::function<void(Graphic&, float)>& visit) {
    if (!object.ActiveInHierarchy()) return;
    float alpha = parentAlpha;
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        // With a parent alpha of 0.5, a group of 0.5 gives 0.25, or 0.5 if it ignores its parents.
        if (group->Enabled()) alpha = (group->ignoreParentGroups ? 1.0f : alpha) * group->alpha;
    }
    if (skipInvisible && alpha <= 0.0f) return;
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->Enabled()) visit(*graphic, alpha);
    }
    for (const Transform* child : object.GetTransform().Children()) Walk(child->Owner(), alpha, skipInvisible, visit);
}

}  // namespace

CanvasSystem::CanvasSystem(World& world) {
    world.Service<RenderSystem>().AddPass([this](Graphics& graphics, Camera* camera) { Draw(graphics, camera); });
}

void CanvasSystem::Add(Canvas& canvas) {
    for (const auto& ref : canvases_) {
        if (ref.Get() == &canvas) return;
    }
    canvases_.emplace_back(&canvas);
}

void CanvasSystem::Remove(Canvas& canvas) {
    // Also drops references whose canvas is gone.
    std::erase_if(canvases_, [&](const Ref<Canvas>& ref) { return ref.Get() == &canvas || !ref; });
}

// A null camera selects the overlays, since DrawingCamera returns null for them.
std::vector<Canvas*> CanvasSystem::CanvasesOf(const Camera* camera) const {
    std::vector<Canvas*> found;
    for (const auto& ref : canvases_) {
        Canvas* canvas = ref.Get();
        if (canvas && canvas->IsRootCanvas() && canvas->IsShown() && canvas->DrawingCamera() == camera) found.push_back(canvas);
    }
    // The stable sort keeps canvases of equal order in the order they were added; re-enabling one
    // moves it to the end of its equals.
    std::stable_sort(found.begin(), found.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return found;
}

void CanvasSystem::Draw(Graphics& graphics, const Camera* camera) const {
    for (const Canvas* canvas : CanvasesOf(camera)) {
        ForEachGraphic(*canvas, true, [&](Graphic& graphic, float alpha) { graphic.Draw(graphics, *canvas, alpha); });
    }
}

void CanvasSystem::ForEachGraphic(const Canvas& canvas, bool skipInvisible,
                                  const std::function<void(Graphic&, float)>& visit) {
    Walk(canvas.GetSceneObject(), 1.0f, skipInvisible, visit);
}

}  // namespace engine
