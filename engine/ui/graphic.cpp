/*
 * Holds what UI elements share when drawing: the cross-fade tint, the final colour and the
 * rectangle's place on screen. A fade writes only the tint, and DrawColor combines it with `color`
 * and the group alpha, so fading never alters `color`.
 */
#include "engine/ui/graphic.h"

#include <cmath>
#include <numbers>

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* Graphic::GetRectTransform() const { return GetSceneObject().GetComponent<RectTransform>(); }

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // Aiming at the alpha the tint has now keeps it constant through the fade.
    if (!useAlpha) target.a = tint_.a;
    // Killed even for an instant change, or the old tween would go on overwriting the tint.
    crossFade_.Kill();
    if (duration <= 0.0f) {
        tint_ = target;
        return;
    }
    crossFade_ = Tweens::To([this] { return tint_; }, [this](Color c) { tint_ = c; }, target, duration)
                     .SetTarget(*this)
                     .SetUnscaled(ignoreTimeScale)
                     .SetEase(Ease::Linear);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor(tint_.WithAlpha(alpha), duration, ignoreTimeScale, true);
}

Color Graphic::DrawColor(float groupAlpha) const {
    Color c = color * tint_;
    c.a *= groupAlpha;
    return c;
}

Graphic::ScreenPlacement Graphic::PlaceOnScreen(const Canvas& canvas) const {
    const RectTransform* rect = GetRectTransform();
    if (!rect) return {};
    const auto corners = rect->CanvasCorners();
    const Vector2 lowerLeft = canvas.CanvasToScreenPoint(corners[0]);
    const Vector2 upperLeft = canvas.CanvasToScreenPoint(corners[1]);
    const Vector2 upperRight = canvas.CanvasToScreenPoint(corners[2]);
    // The top edge gives width and angle: running from (0, 0) to (0, 50), it means 50 pixels wide
    // at 90 degrees.
    const Vector2 across = upperRight - upperLeft;
    return {(lowerLeft + upperRight) * 0.5f, {across.Magnitude(), (upperLeft - lowerLeft).Magnitude()},
            std::atan2(across.y, across.x) * 180.0f / std::numbers::pi_v<float>};
}

}  // namespace engine
