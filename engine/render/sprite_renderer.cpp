/*
 * Measures a sprite in the world to decide which cameras see it, and in pixels to draw it.
 * GetBounds and Draw both derive the size from the sprite's unit size and the lossy scale, so a
 * change to one must be made in the other, or sprites vanish while still in view.
 */
#include "engine/render/sprite_renderer.h"

#include <cmath>
#include <numbers>

#include "engine/platform/graphics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_mesh.h"
#include "engine/scene/scene_object.h"

namespace engine {

void SpriteRenderer::SetSprite(const std::string& name) { sprite_ = name.empty() ? nullptr : Sprites::Find(name); }

Bounds SpriteRenderer::GetBounds() const {
    const Transform& transform = GetTransform();
    if (!sprite_) return Bounds(transform.Position(), Vector3::Zero());
    const Vector3 scale = transform.LossyScale();
    // Without abs a negative scale would give a negative size; -1 covers as much as 1.
    const Vector2 size(sprite_->UnitSize().x * std::abs(scale.x), sprite_->UnitSize().y * std::abs(scale.y));
    // The box around the turned sprite.
    const float radians = transform.EulerAngles().z * std::numbers::pi_v<float> / 180.0f;
    const float c = std::abs(std::cos(radians));
    const float s = std::abs(std::sin(radians));
    // A 2x1 sprite turned by 90 degrees has c = 0 and s = 1, so its box is 1x2.
    return Bounds(transform.Position(), Vector3(size.x * c + size.y * s, size.x * s + size.y * c, 0.0f));
}

bool SpriteRenderer::IsVisibleTo(const Camera& camera) const {
    // The cheap checks come first, and they guarantee a sprite before its bounds are compared with
    // the view.
    if (!sprite_ || !Renderer::IsVisibleTo(camera)) return false;
    const Rect view = camera.WorldRect();
    const Bounds viewBounds(Vector3(view.Center().x, view.Center().y, 0.0f), Vector3(view.width, view.height, 0.0f));
    return GetBounds().Intersects2D(viewBounds);
}

bool SpriteRenderer::IsVisible() const {
    for (const Camera* camera : Camera::AllCameras()) {
        if (IsVisibleTo(*camera)) return true;
    }
    return false;
}

void SpriteRenderer::Draw(Graphics& graphics, const Camera& camera) const {
    if (!sprite_) return;
    const Transform& transform = GetTransform();
    const Vector3 center = camera.WorldToScreenPoint(transform.Position());
    // The scale is asked for at the point's own z, so it belongs to the same depth as the centre.
    const float pixelsPerUnit = camera.PixelsPerUnit(center.z);
    const Vector3 scale = transform.LossyScale();
    const Vector2 size(sprite_->UnitSize().x * std::abs(scale.x) * pixelsPerUnit,
                       sprite_->UnitSize().y * std::abs(scale.y) * pixelsPerUnit);
    DrawSprite(graphics, sprite_.get(), size, color, center.XY(), transform.EulerAngles().z);
}

}  // namespace engine
