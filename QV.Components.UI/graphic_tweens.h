#pragma once
// Tweens of a UI graphic's own colour (not its cross-fade tint). Each dies with the graphic and
// runs on scaled time with the library's default easing until configured otherwise.

#include "engine/core/color.h"
#include "engine/tween/tween.h"

namespace engine {
class Graphic;
}

namespace QV::Components::UI {

engine::Tween FadeGraphic(engine::Graphic& graphic, float alpha, float duration);
engine::Tween ColorGraphic(engine::Graphic& graphic, engine::Color color, float duration);
// Adds `offset` to the colour step by step, so it combines with anything else changing it.
engine::Tween BlendGraphic(engine::Graphic& graphic, engine::Color offset, float duration);

}  // namespace QV::Components::UI
