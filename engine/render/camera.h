#pragma once
// A camera looking along +z (2D play: cameras do not rotate). Orthographic cameras show
// 2 x orthographicSize world units top to bottom; perspective ones a vertical field of view.
// Screen points are logical pixels, y up from the bottom-left; viewport points run 0..1 over
// the camera's rectangle; the z of a screen or viewport point is the distance from the camera.
// Several cameras draw in depth order (lower first); each shows the layers of its culling mask.

#include <vector>

#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;  // degrees, vertical, for perspective cameras
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    int cullingMask = ~0;  // bit n shows layer n
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // the viewport, in screen fractions

    // The enabled camera tagged "MainCamera" on an active object with the lowest depth, or nullptr.
    static Camera* Main();
    // Enabled cameras on active objects, lowest depth first (ties in the order they were enabled).
    static std::vector<Camera*> AllCameras();

    Rect PixelRect() const;
    float Aspect() const;  // pixel width / height
    bool ShowsLayer(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1) != 0; }

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    // Screen pixels per world unit at `distance` (orthographic cameras: at any distance).
    float PixelsPerUnit(float distance = 1.0f) const;
    // What an orthographic camera shows, in world x and y.
    Rect WorldRect() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Half the height of the view, in world units, at `distance`.
    float HalfHeightAt(float distance) const;
};

}  // namespace engine
