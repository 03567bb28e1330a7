/*
 * Converts points between world, viewport (0 to 1 across the camera's view) and screen pixels, and
 * registers enabled cameras with the render system. The conversions rest on two helpers: PixelRect
 * for the area on screen and HalfHeightAt for the visible half height at a depth. World and screen
 * conversions are chained through viewport space, and z carries the distance from the camera
 * throughout, which the way back needs.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {

Camera* Camera::Main() {
    for (Camera* camera : AllCameras()) {
        // The first tagged camera in the render system's list wins. With no current world the list
        // is empty and the result is nullptr.
        if (camera->GetSceneObject().CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    if (!World::HasCurrent()) return {};
    return World::Current().Service<RenderSystem>().Cameras();
}

void Camera::OnEnable() { World::Current().Service<RenderSystem>().Add(*this); }
void Camera::OnDisable() { World::Current().Service<RenderSystem>().Remove(*this); }

Rect Camera::PixelRect() const {
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f);
    const float y0 = std::clamp(rect.y, 0.0f, 1.0f);
    // Clamps the far edge rather than the width, so the part off screen is cut away: x -0.25 with
    // width 1 leaves 0 to 0.75, or 600 of 800 pixels.
    const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f);
    const float y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    return {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    // An area without height gives 1, which avoids a division by zero.
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

float Camera::HalfHeightAt(float distance) const {
    if (orthographic) return orthographicSize;
    // fieldOfView is the full vertical angle in degrees, hence the half: 60 degrees at distance 10
    // gives 10 * tan(30°), about 5.77.
    return distance * std::tan(fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = world - GetTransform().Position();
    const float halfHeight = HalfHeightAt(local.z);
    // A perspective view has no height at the camera's own depth, so the centre is returned
    // instead of dividing by zero.
    if (halfHeight == 0.0f) return {0.5f, 0.5f, local.z};
    return {local.x / (2.0f * halfHeight * Aspect()) + 0.5f, local.y / (2.0f * halfHeight) + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const float halfHeight = HalfHeightAt(viewport.z);
    const Vector3 local((viewport.x - 0.5f) * 2.0f * halfHeight * Aspect(), (viewport.y - 0.5f) * 2.0f * halfHeight,
                        viewport.z);
    return GetTransform().Position() + local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect pixels = PixelRect();
    if (pixels.width <= 0.0f || pixels.height <= 0.0f) return {0.0f, 0.0f, screen.z};
    return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

float Camera::PixelsPerUnit(float distance) const {
    const float halfHeight = HalfHeightAt(distance);
    // An orthographic size of 5 on a 600 pixel high area gives 600 / 10 = 60 pixels per unit.
    return halfHeight > 0.0f ? PixelRect().height / (2.0f * halfHeight) : 0.0f;
}

Rect Camera::WorldRect() const {
    // The depth matters for a perspective camera, whose rectangle is the one at the near plane; an
    // orthographic one sees the same size at any depth.
    const Vector3 min = ViewportToWorldPoint({0.0f, 0.0f, nearClipPlane});
    const Vector3 max = ViewportToWorldPoint({1.0f, 1.0f, nearClipPlane});
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace engine
