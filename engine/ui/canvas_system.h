#pragma once
// The world's canvases (a World service): draws them in the render system's passes, for
// their camera or as the overlay, by sorting order, each tree depth-first (parents under
// their children, children in order). A subtree whose combined group alpha is 0 is not drawn.

#include <functional>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class Graphics;
class World;

class CanvasSystem {
public:
    explicit CanvasSystem(World& world);

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    // Shown root canvases that draw through `camera` (nullptr: the overlay ones), by sorting order.
    std::vector<Canvas*> CanvasesOf(const Camera* camera) const;
    void Draw(Graphics& graphics, const Camera* camera) const;

    // Every enabled graphic of the canvas's tree on an active object, in drawing order, with
    // the combined alpha of the groups above it; with `skipInvisible`, not below an alpha of 0.
    static void ForEachGraphic(const Canvas& canvas, bool skipInvisible,
                               const std::function<void(Graphic& graphic, float alpha)>& visit);

private:
    std::vector<Ref<Canvas>> canvases_;
};

}  // namespace engine
