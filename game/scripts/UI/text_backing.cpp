/*
 * Carries the text's alpha, and a world text's measured size, over to the plate component on the
 * same object; a reference that is not set or a plate that is not found changes nothing.
 */
#include "game/scripts/UI/text_backing.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "game/scripts/UI/screen_placement.h"

namespace MX::Scripts::UI {

void TextBacking::LateUpdate() {
    if (text) {
        if (auto* plate = GetSceneObject().GetComponent<engine::Image>()) plate->color.a = opacity * text->color.a;
    }
    if (worldText) {
        auto* plate = GetSceneObject().GetComponent<engine::SpriteRenderer>();
        if (!plate) return;
        plate->color.a = opacity * worldText->color.a;
        // The margin counts once per side: a 3 by 1 line with margin 0.2 gives 3.4 by 1.4.
        const engine::Vector2 size = WorldSize(*worldText) + margin * 2.0f;
        GetTransform().SetLocalScale({size.x, size.y, 1.0f});
    }
}

}  // namespace MX::Scripts::UI
