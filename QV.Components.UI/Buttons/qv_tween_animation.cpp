/*
 * Starts the one tween a record describes, either towards the record's own values or back to a
 * button's rest values. Both Play overloads hand Replace a function that creates the tween;
 * Replace kills the held tween, stores the new one, and Play then configures it if it is active. A
 * record therefore holds at most one running tween, and replaying it restarts the effect from
 * wherever the object is now.
 */
#include "QV.Components.UI/Buttons/qv_tween_animation.h"

#include "QV.Components.UI/graphic_tweens.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace QV::Components::UI {
namespace {

using Type = QVButtonTweenAnimationTypes;

engine::Graphic* GraphicOf(engine::RectTransform& rect) { return rect.GetSceneObject().GetComponent<engine::Graphic>(); }

engine::Color Minus(engine::Color a, engine::Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }

}  // namespace

engine::Tween QVTweenAnimation::Replace(engine::RectTransform* rectTransform, const Starter& start) {
    tween.Kill();
    // The graphic may be null, so starters that need one check it and return an empty tween.
    tween = rectTransform ? start(rectTransform->GetTransform(), GraphicOf(*rectTransform)) : engine::Tween();
    return tween;
}

engine::Tween QVTweenAnimation::Play(engine::RectTransform* rectTransform, float delay, std::function<void()> onComplete) {
    Replace(rectTransform, [this](engine::Transform& t, engine::Graphic* graphic) -> engine::Tween {
        switch (tweenType) {
            case Type::Move: return engine::Tweens::Move(t, vector, duration, engine::TweenSpace::Local);
            case Type::Scale: return engine::Tweens::Scale(t, vector, duration);
            case Type::Rotate: return engine::Tweens::Rotate(t, vector, duration, engine::TweenSpace::Local);
            case Type::ShakePosition: return engine::Tweens::ShakePosition(t, duration, vector);
            case Type::ShakeRotation: return engine::Tweens::ShakeRotation(t, duration, vector);
            case Type::ShakeScale: return engine::Tweens::ShakeScale(t, duration, vector);
            case Type::Fade: return graphic ? FadeGraphic(*graphic, floatValue, duration) : engine::Tween();
            case Type::Color:
                if (!graphic) return {};
                return relative ? BlendGraphic(*graphic, color, duration) : ColorGraphic(*graphic, color, duration);
        }
        return {};
    });
    // Returning here also means onComplete is never called when nothing started, so callers cannot
    // wait on it in that case.
    if (!tween.IsActive()) return tween;
    tween.SetLoops(loops, loopType).SetEase(ease).SetRelative(relative).SetDelay(delay).SetUnscaled(true);
    if (onComplete) tween.OnComplete(std::move(onComplete));
    return tween;
}

engine::Tween QVTweenAnimation::Play(engine::RectTransform* rectTransform, const ButtonTweenValues& rest) {
    Replace(rectTransform, [this, &rest](engine::Transform& t, engine::Graphic* graphic) -> engine::Tween {
        switch (tweenType) {
            case Type::Move:
            // A shake shares the case of the property it disturbs, so a shaken position is brought
            // back by an ordinary move.
            case Type::ShakePosition: return engine::Tweens::Move(t, rest.Position, duration, engine::TweenSpace::Local);
            case Type::Scale:
            case Type::ShakeScale: return engine::Tweens::Scale(t, rest.Scale, duration);
            case Type::Rotate:
            case Type::ShakeRotation: return engine::Tweens::Rotate(t, rest.Rotation, duration, engine::TweenSpace::Local);
            case Type::Fade: return graphic ? FadeGraphic(*graphic, rest.Color.a, duration) : engine::Tween();
            case Type::Color:
                if (!graphic) return {};
                // BlendGraphic adds its colour to the current one, so it needs the remaining
                // distance: red now at 0.25 with a rest value of 1.0 gives 0.75.
                return relative ? BlendGraphic(*graphic, Minus(rest.Color, graphic->color), duration)
                                : ColorGraphic(*graphic, rest.Color, duration);
        }
        return {};
    });
    // SetRelative is left out on purpose of the targets: the rest values are absolute, and
    // treating them as offsets would miss the rest state.
    if (tween.IsActive()) tween.SetEase(ease).SetUnscaled(true);
    return tween;
}

}  // namespace QV::Components::UI
