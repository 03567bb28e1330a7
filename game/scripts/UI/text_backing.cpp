#include "game/scripts/UI/text_backing.h"

#include "engine/scene/scene_object.h"

namespace MX::Scripts::UI {

void TextBacking::LateUpdate() {
    auto* plate = GetSceneObject().GetComponent<engine::Image>();
    if (!plate || !text) return;
    plate->color.a = opacity * text->color.a;
}

}  // namespace MX::Scripts::UI
