#pragma once
// Finds the graphics of its canvas (on the same object) under a screen point. Only while the
// raycaster is enabled and the canvas shown; a graphic counts when it is a raycast target and
// every canvas group above it blocks raycasts.

#include <vector>

#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace engine {

class Canvas;
class Graphic;

class GraphicRaycaster : public Component {
public:
    // The graphics hit, topmost (drawn last) first.
    std::vector<Graphic*> Raycast(Vector2 screenPoint) const;
    Canvas* GetCanvas() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
