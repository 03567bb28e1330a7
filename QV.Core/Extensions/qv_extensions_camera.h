#pragma once
// QVExtensions camera and screen geometry for 2D views.

#include "engine/core/rect.h"
#include "engine/core/vector.h"
#include "engine/render/bounds.h"
#include "engine/ui/text_layout.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace QV::Core {

enum class ScreenStretch { None = 0, Width = 1, Height = 2, Both = 3, FitToWidth = 4, FitToHeight = 5 };

namespace QVExtensions {

// World units per screen pixel of an orthographic camera (x and y); a perspective camera logs
// an error and gives (0, 0).
engine::Vector2 Pixel2Units2D(const engine::Camera& camera);
// Screen pixels per world unit; a perspective camera logs an error and gives (0, 0).
engine::Vector2 Unit2Pixels2D(const engine::Camera& camera);
engine::Vector2 ToWorldSize(const engine::Camera& camera, const engine::Bounds& bounds);
engine::Vector2 ToScreenSize(const engine::Camera& camera, const engine::Bounds& bounds);
// The renderer's bounds on screen: from the screen point of its upper-left corner, the width
// and height to its lower-right one.
engine::Rect ToScreenRect(const engine::Camera& camera, const engine::SpriteRenderer& renderer);
engine::Rect ToWorldRect(const engine::Camera& camera, const engine::SpriteRenderer& renderer);
// What the camera shows, from the world point of its viewport's lower-left to its upper-right.
engine::Rect WorldRect(const engine::Camera& camera);
// The world point at `distance` of the viewport point an anchor names.
engine::Vector3 EdgePosition(const engine::Camera& camera, engine::TextAnchor anchor, float distance);
// Scales the sprite to the screen as `stretch` says (see the contract in the .cpp); a missing
// renderer warns and does nothing, a missing camera means the main camera.
void ResizeToScreen(engine::SpriteRenderer* renderer, ScreenStretch stretch, engine::Vector2 scaler,
                    const engine::Camera* camera = nullptr);

}  // namespace QVExtensions
}  // namespace QV::Core
