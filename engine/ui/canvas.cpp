/*
 * Works out where a canvas draws, at what scale, and whether it shows. The drawing camera decides
 * the pixel rectangle, the rectangle feeds the scale factor, and size and point conversions use
 * both. Enabling and disabling adds the canvas to, or removes it from, the World's CanvasSystem.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/canvas_system.h"

namespace engine {

Camera* Canvas::WorldCamera() const { return worldCamera.Get(); }

// Walks the ancestors, not the canvas's own object, and does not check whether a canvas found
// there is enabled.
bool Canvas::IsRootCanvas() const {
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
        if (t->Owner().GetComponent<Canvas>()) return false;
    }
    return true;
}

Camera* Canvas::DrawingCamera() const { return renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr; }

bool Canvas::IsShown() const {
    if (!IsActiveAndEnabled()) return false;
    // With no camera set, a camera canvas falls through and stays shown, matching DrawingCamera,
    // which then treats it as an overlay.
    if (renderMode == RenderMode::ScreenSpaceCamera && worldCamera) return worldCamera->IsActiveAndEnabled();
    return true;
}

Rect Canvas::PixelRect() const {
    if (const Camera* camera = DrawingCamera()) return camera->PixelRect();
    return {0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

float Canvas::ScaleFactor() const {
    const CanvasScaler* scaler = GetSceneObject().GetComponent<CanvasScaler>();
    const float factor = scaler && scaler->Enabled() ? scaler->ComputeScaleFactor(PixelRect().Size()) : scaleFactor;
    // Size and ScreenToCanvasPoint divide by this, so zero or negative factors become 1.
    return factor > 0.0f ? factor : 1.0f;
}

Vector2 Canvas::Size() const { return PixelRect().Size() / ScaleFactor(); }

// With a 1080x1920 rectangle at the origin and factor 2, (100, 50) maps to (540 + 200, 960 + 100)
// = (740, 1060); ScreenToCanvasPoint reverses it.
Vector2 Canvas::CanvasToScreenPoint(Vector2 canvasPoint) const { return PixelRect().Center() + canvasPoint * ScaleFactor(); }

Vector2 Canvas::ScreenToCanvasPoint(Vector2 screen) const { return (screen - PixelRect().Center()) / ScaleFactor(); }

void Canvas::OnEnable() { World::Current().Service<CanvasSystem>().Add(*this); }
void Canvas::OnDisable() { World::Current().Service<CanvasSystem>().Remove(*this); }

}  // namespace engine
