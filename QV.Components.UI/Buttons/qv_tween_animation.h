#pragma once
// One configured tween of a button transition. Every tween runs on unscaled time, so buttons
// animate while the game is paused.

#include <functional>

#include "QV.Components.UI/Buttons/qv_button_types.h"
#include "engine/tween/tween.h"

namespace engine {
class Graphic;
class RectTransform;
class Transform;
}  // namespace engine

namespace QV::Components::UI {

struct QVTweenAnimation {
    QVButtonTweenAnimationTypes tweenType = QVButtonTweenAnimationTypes::Move;
    engine::Vector3 vector = engine::Vector3::One();
    float floatValue = 0.0f;
    engine::Color color = engine::Color::White();
    float duration = 0.0f;
    int loops = -1;  // repeat forever
    engine::LoopType loopType = engine::LoopType::Yoyo;
    engine::Ease ease = engine::Ease::Linear;
    bool relative = false;
    engine::Tween tween;  // the running tween, or none

    // Kills the held tween (without completing it) and starts this record's tween on the rect
    // transform: Move, Scale and Rotate to `vector` (local), the shakes with strength `vector`,
    // Fade to `floatValue` and Color to `color` on the object's graphic (relative Color adds
    // `color` to the current colour). Loops, easing, `relative`, `delay` and `onComplete`
    // apply to it. Returns it, or none (and configures nothing) when nothing could start:
    // no rect transform, or Fade or Color without a graphic.
    engine::Tween Play(engine::RectTransform* rectTransform, float delay, std::function<void()> onComplete);
    // Back to the rest values, over `duration` with `ease`, once, no delay; none when nothing could start.
    engine::Tween Play(engine::RectTransform* rectTransform, const ButtonTweenValues& rest);

private:
    using Starter = std::function<engine::Tween(engine::Transform&, engine::Graphic*)>;
    // Kills the held tween and holds what `start` makes on the rect transform (none without one).
    engine::Tween Replace(engine::RectTransform* rectTransform, const Starter& start);
};

}  // namespace QV::Components::UI
