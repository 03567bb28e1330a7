#include "QV.Components.UI/graphic_tweens.h"

#include <memory>

#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"

namespace QV::Components::UI {

engine::Tween FadeGraphic(engine::Graphic& graphic, float alpha, float duration) {
    engine::Graphic* target = &graphic;  // the tween dies with its target, so it never outlives it
    return engine::Tweens::Fade(
        graphic, [target] { return target->color.a; }, [target](float a) { target->color.a = a; }, alpha, duration);
}

engine::Tween ColorGraphic(engine::Graphic& graphic, engine::Color color, float duration) {
    engine::Graphic* target = &graphic;
    return engine::Tweens::ColorTo(
        graphic, [target] { return target->color; }, [target](engine::Color c) { target->color = c; }, color, duration);
}

engine::Tween BlendGraphic(engine::Graphic& graphic, engine::Color offset, float duration) {
    engine::Graphic* target = &graphic;
    auto added = std::make_shared<engine::Color>(engine::Color::Clear());
    return engine::Tweens::ColorTo(
        graphic, [added] { return *added; },
        [target, added](engine::Color c) {
            engine::Color& now = target->color;
            now = {now.r + c.r - added->r, now.g + c.g - added->g, now.b + c.b - added->b, now.a + c.a - added->a};
            *added = c;
        },
        offset, duration);
}

}  // namespace QV::Components::UI
