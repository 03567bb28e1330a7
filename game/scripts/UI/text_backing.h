#pragma once
// A plate under a text that the views fade by the text's alpha alone (the main menu's hint, the
// tutorial's blinking hint over the enemy): every late frame the plate takes `opacity` times the
// text's alpha, so it comes and goes with its text, and the text reads on the day theme's light
// field and the night's dark one alike.
//
// Under a label the plate is a UI image on this object. Under a world text it is a sprite
// renderer on this object, a child of the text's object (so it follows the text), and it is
// sized every late frame to the text's line with `margin` round it, in every language.

#include "engine/core/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/text_mesh.h"

namespace MX::Scripts::UI {

class TextBacking final : public engine::Component {
public:
    engine::Ref<engine::Label> text;
    engine::Ref<engine::TextMesh> worldText;
    float opacity = 1.0f;    // the plate's alpha while its text is fully shown
    engine::Vector2 margin;  // world units on each side of a world text's line

protected:
    void LateUpdate() override;
};

}  // namespace MX::Scripts::UI
