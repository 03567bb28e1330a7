#pragma once
// Base of everything a camera draws in the world (sprites, trails, particles): while enabled
// on an active object it is listed with the world's RenderSystem, which draws the renderers a
// camera shows by sorting order, higher on top (ties in the order they were enabled).

#include "engine/scene/component.h"

namespace engine {

class Camera;
class Graphics;

class Renderer : public Component {
public:
    int sortingOrder = 0;

    // Enabled on an active object, on a layer the camera shows; kinds may also cull by bounds.
    virtual bool IsVisibleTo(const Camera& camera) const;
    virtual void Draw(Graphics& graphics, const Camera& camera) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
