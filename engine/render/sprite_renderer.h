#pragma once
// Draws a sprite (by resource name) at its object's position, turned by its z angle and sized
// by its lossy scale, tinted by a colour with alpha. Higher sorting orders draw on top.

#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/render/bounds.h"
#include "engine/render/sprite.h"
#include "engine/render/renderer.h"

namespace engine {

class Camera;
class Graphics;

class SpriteRenderer : public Renderer {
public:
    Color color = Color::White();

    // An unknown name leaves no sprite (a warning, once per name), so nothing is drawn.
    void SetSprite(const std::string& name);
    const Sprite* GetSprite() const { return sprite_.get(); }

    // The world box the sprite covers (a point at the position without a sprite).
    Bounds GetBounds() const;
    // Enabled on an active object, on a layer the camera shows, and within its view.
    bool IsVisibleTo(const Camera& camera) const override;
    // True while some enabled camera sees it.
    bool IsVisible() const;

    void Draw(Graphics& graphics, const Camera& camera) const override;

private:
    std::shared_ptr<const Sprite> sprite_;
};

}  // namespace engine
