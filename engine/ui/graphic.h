#pragma once
// A UI element that draws inside its RectTransform: colour, a cross-fade tint on top of it
// (buttons' state transitions), and whether pointers hit it (raycastTarget).

#include "engine/core/color.h"
#include "engine/core/vector.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {

class Canvas;
class Graphics;
class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    // The cross-fade tint, multiplied with `color` when drawing; white until a cross-fade.
    Color Tint() const { return tint_; }
    // Fades the tint to `target` (its alpha too only with `useAlpha`) over `duration` seconds,
    // linearly, on unscaled time with `ignoreTimeScale`; 0 seconds sets it at once. A new
    // cross-fade replaces the running one.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    RectTransform* GetRectTransform() const;
    // Draws with the alpha of the canvas groups above it already worked out.
    virtual void Draw(Graphics& graphics, const Canvas& canvas, float groupAlpha) const = 0;

protected:
    // The element's rectangle on screen: centre, size in pixels and angle (counter-clockwise).
    struct ScreenPlacement {
        Vector2 center;
        Vector2 size;
        float degrees = 0.0f;
    };
    ScreenPlacement PlaceOnScreen(const Canvas& canvas) const;
    Color DrawColor(float groupAlpha) const;

private:
    Color tint_ = Color::White();
    Tween crossFade_;
};

}  // namespace engine
