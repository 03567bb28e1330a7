/*
 * Converts between world units, screen pixels and viewport anchors for 2D cameras, and stretches
 * sprites to the screen. The measuring functions project points through the camera and subtract
 * the results, so they hold no state and follow the camera's current settings. The two scale
 * conversions share one reference point and refuse perspective cameras, where the ratio would
 * change with depth. ResizeToScreen is the one function here that modifies an object: it rewrites
 * the sprite's local scale.
 */
#include "QV.Core/Extensions/qv_extensions_camera.h"

#include <cmath>
#include <optional>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"

namespace QV::Core::QVExtensions {
namespace {

engine::Vector3 ScreenCorner(const engine::Camera& camera, float x, float y, float z) {
    return camera.WorldToScreenPoint({x, y, z});
}

// The point one unit in front of an orthographic camera; nullopt, with `refusal` logged, for
// a perspective one.
std::optional<engine::Vector3> PointInFront(const engine::Camera& camera, const char* refusal) {
    if (!camera.orthographic) {
        engine::Log::Error(refusal);
        return std::nullopt;
    }
    // The step is along world z, not along the camera's own direction, so this is the point in
    // front of a camera that looks along +z.
    return camera.GetTransform().Position() + engine::Vector3(0.0f, 0.0f, 1.0f);
}

}  // namespace

engine::Vector2 Pixel2Units2D(const engine::Camera& camera) {
    const auto front = PointInFront(camera, "Pixel2Units2D works only with orthographics camera");
    if (!front) return {};
    const engine::Vector3 screen = camera.WorldToScreenPoint(*front);
    // The projected point keeps its depth, so it and its neighbours one pixel right and up map
    // back to the same plane. The distances between them are the units per pixel: with 10 units
    // shown over 500 pixels of height, y is 0.02.
    const engine::Vector3 origin = camera.ScreenToWorldPoint(screen);
    const engine::Vector3 right = camera.ScreenToWorldPoint(screen + engine::Vector3(1.0f, 0.0f, 0.0f));
    const engine::Vector3 up = camera.ScreenToWorldPoint(screen + engine::Vector3(0.0f, 1.0f, 0.0f));
    return {std::abs(right.x - origin.x), std::abs(up.y - origin.y)};
}

engine::Vector2 Unit2Pixels2D(const engine::Camera& camera) {
    const auto front = PointInFront(camera, "Unit2Pixels2D works only with orthographics camera");
    if (!front) return {};
    const engine::Vector3 screen = camera.WorldToScreenPoint(*front);
    // The inverse measurement: it steps one world unit and counts pixels, so 10 units over 500
    // pixels give 50.
    const engine::Vector3 right = camera.WorldToScreenPoint(*front + engine::Vector3(1.0f, 0.0f, 0.0f));
    const engine::Vector3 up = camera.WorldToScreenPoint(*front + engine::Vector3(0.0f, 1.0f, 0.0f));
    return {std::abs(right.x - screen.x), std::abs(up.y - screen.y)};
}

// World bounds already hold the answer; the camera is unused and only keeps the signature in line
// with ToScreenSize.
engine::Vector2 ToWorldSize(const engine::Camera&, const engine::Bounds& bounds) {
    return {bounds.Max().x - bounds.Min().x, bounds.Max().y - bounds.Min().y};
}

engine::Vector2 ToScreenSize(const engine::Camera& camera, const engine::Bounds& bounds) {
    // The upper-left and lower-right corners are projected at the depth of the bounds' centre.
    // Height is first minus second because the first corner is the higher one.
    const engine::Vector3 first = ScreenCorner(camera, bounds.Min().x, bounds.Max().y, bounds.center.z);
    const engine::Vector3 second = ScreenCorner(camera, bounds.Max().x, bounds.Min().y, bounds.center.z);
    return {second.x - first.x, first.y - second.y};
}

engine::Rect ToScreenRect(const engine::Camera& camera, const engine::SpriteRenderer& renderer) {
    const engine::Bounds bounds = renderer.GetBounds();
    // Depth comes from the sprite's transform here, whereas ToScreenSize takes it from the centre
    // of the bounds.
    const float z = renderer.GetTransform().Position().z;
    const engine::Vector3 a = ScreenCorner(camera, bounds.Min().x, bounds.Max().y, z);
    const engine::Vector3 b = ScreenCorner(camera, bounds.Max().x, bounds.Min().y, z);
    return {a.x, a.y, b.x - a.x, a.y - b.y};
}

engine::Rect ToWorldRect(const engine::Camera&, const engine::SpriteRenderer& renderer) {
    const engine::Bounds bounds = renderer.GetBounds();
    // The rectangle's y is the top edge while its height is positive, so the sprite covers y -
    // height to y. Code that expects y to be the bottom edge must convert first.
    return {bounds.Min().x, bounds.Max().y, bounds.Max().x - bounds.Min().x, bounds.Max().y - bounds.Min().y};
}

engine::Rect WorldRect(const engine::Camera& camera) { return camera.WorldRect(); }

engine::Vector3 EdgePosition(const engine::Camera& camera, engine::TextAnchor anchor, float distance) {
    // Relies on the nine anchors being numbered row by row from the upper left. Index 5 is column
    // 2, row 1, giving viewport point (1, 0.5); index 0 gives (0, 1). Values outside 0 to 8 yield
    // the zero vector.
    const int index = static_cast<int>(anchor);
    if (index < 0 || index > 8) return {};
    const float x = 0.5f * static_cast<float>(index % 3);
    const float y = 1.0f - 0.5f * static_cast<float>(index / 3);
    return camera.ViewportToWorldPoint({x, y, distance});
}

// With the sprite at scale 1 (w x h world units) and the camera showing 2s units top to bottom
// on a screen W x H pixels: sx = scaler.x x (2s / H x W / w), sy = scaler.y x (2s / h). Width,
// Height and Both set those axes; FitToWidth and FitToHeight use one factor for both; None
// leaves scale 1. The z scale is kept.
void ResizeToScreen(engine::SpriteRenderer* renderer, ScreenStretch stretch, engine::Vector2 scaler,
                    const engine::Camera* camera) {
    if (!renderer) {
        engine::Log::Warning("SpriteRenderer is null");
        return;
    }
    if (!camera) camera = engine::Camera::Main();
    // A perspective camera only triggers the warning; the sizing goes on with its
    // orthographicSize.
    if (camera && !camera->orthographic) engine::Log::Warning("Camera is not orthographics");
    engine::Transform& transform = renderer->GetTransform();
    const engine::Vector3 remembered = transform.LocalScale();
    // The scale must be 1 before the bounds are read, otherwise the old scale would enter the
    // factors and repeated calls would give different results.
    transform.SetLocalScale(engine::Vector3::One());
    const engine::Vector3 size = renderer->GetBounds().Size();
    // Prevents a division by zero for a sprite without extent. The sprite stays at scale 1, since
    // the remembered scale is not put back.
    if (!camera || size.x <= 0.0f || size.y <= 0.0f) return;
    const float s = camera->orthographicSize;
    const float screenWidth = static_cast<float>(engine::Screen::Width());
    const float screenHeight = static_cast<float>(engine::Screen::Height());
    // With s = 5, a 1000 x 500 screen, a 4 x 1 sprite and scaler (1, 1), the view is 20 x 10
    // units, so sx = 20 / 4 = 5 and sy = 10 / 1 = 10.
    const float sx = scaler.x * (2.0f * s / screenHeight * screenWidth / size.x);
    const float sy = scaler.y * (2.0f * s / size.y);
    // With those factors, FitToWidth makes the sprite 20 x 5, leaving half the height uncovered,
    // and FitToHeight makes it 40 x 10, twice the view's width. Width and Height restore the
    // remembered value on the other axis.
    switch (stretch) {
        case ScreenStretch::Width: transform.SetLocalScale({sx, remembered.y, remembered.z}); break;
        case ScreenStretch::Height: transform.SetLocalScale({remembered.x, sy, remembered.z}); break;
        case ScreenStretch::Both: transform.SetLocalScale({sx, sy, remembered.z}); break;
        case ScreenStretch::FitToWidth: transform.SetLocalScale({sx, sx, remembered.z}); break;
        case ScreenStretch::FitToHeight: transform.SetLocalScale({sy, sy, remembered.z}); break;
        case ScreenStretch::None: break;
    }
}

}  // namespace QV::Core::QVExtensions
