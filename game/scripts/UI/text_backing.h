#pragma once
// A plate under a text that the views fade by its label's alpha alone (the main menu's hint):
// every late frame the plate's image takes `opacity` times the label's alpha, so the plate comes
// and goes with its text and the text reads on a light background and a dark one alike.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace MX::Scripts::UI {

class TextBacking final : public engine::Component {
public:
    engine::Ref<engine::Label> text;
    float opacity = 1.0f;  // the plate's alpha while its text is fully shown

protected:
    void LateUpdate() override;
};

}  // namespace MX::Scripts::UI
