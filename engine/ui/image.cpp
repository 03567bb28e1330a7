/*
 * Draws a sprite or plain colour over the element's rectangle, directly or as a mesh cut to a
 * radial fill.
 */
#include "engine/ui/image.h"

#include "engine/platform/graphics.h"
#include "engine/render/radial_fill.h"
#include "engine/render/sprite_mesh.h"

namespace engine {

void Image::SetSprite(const std::string& name) {
    sprite_ = name.empty() ? nullptr : Sprites::Find(name);
    // The sprite is null both for an empty name and for an unknown one; this flag tells them
    // apart, so that Draw skips only the unknown.
    missingSprite_ = !name.empty() && !sprite_;
}

void Image::Draw(Graphics& graphics, const Canvas& canvas, float groupAlpha) const {
    if (missingSprite_) return;
    const ScreenPlacement place = PlaceOnScreen(canvas);
    if (fillMethod != FillMethod::Radial360) {
        DrawSprite(graphics, sprite_.get(), place.size, DrawColor(groupAlpha), place.center, place.degrees);
        return;
    }
    Mesh mesh = BuildSpriteMesh(sprite_.get(), place.size, DrawColor(groupAlpha));
    // Clipped before the mesh is turned and moved, so the fill starts from the element's own top
    // even when it is rotated.
    mesh = ClipRadial360(mesh, fillAmount, fillClockwise);
    PlaceMesh(mesh, place.center, place.degrees);
    graphics.DrawTriangles(mesh, sprite_ ? sprite_->bitmap.get() : nullptr);
}

}  // namespace engine
