#pragma once
// The root of a UI tree. Screen-space-camera canvases draw over the camera's rectangle, after
// its sprites, and only while that camera is enabled; overlay canvases (and camera canvases
// without a camera) draw over the whole screen after every camera. Canvas space has its
// origin at the canvas centre, one unit per screen pixel divided by the scale factor (from a
// CanvasScaler on the same object when there is one). Canvases below another canvas draw as
// part of it.

#include "engine/core/rect.h"
#include "engine/core/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    int sortingOrder = 0;  // higher draws later, among canvases of the same camera
    float scaleFactor = 1.0f;  // without a CanvasScaler

    Camera* WorldCamera() const;
    bool IsRootCanvas() const;
    // Whether the canvas draws and takes pointers now: enabled, active, and its camera enabled.
    bool IsShown() const;
    // The camera a screen-space-camera canvas draws through, or nullptr when it draws as an overlay.
    Camera* DrawingCamera() const;

    Rect PixelRect() const;
    float ScaleFactor() const;
    Vector2 Size() const;
    Vector2 CanvasToScreenPoint(Vector2 canvasPoint) const;
    Vector2 ScreenToCanvasPoint(Vector2 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
