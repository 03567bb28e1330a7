/*
 * Darkens the object's image to 0.7 brightness on a press and runs onClick on a click, both only
 * while its canvas groups allow interaction.
 */
#include "game/scene/demo_button.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace MX::Scene {

bool DemoButton::Interactable() const { return engine::CanvasGroup::GroupsAllowInteraction(GetSceneObject()); }

void DemoButton::Tint(float brightness) const {
    if (auto* image = GetSceneObject().GetComponent<engine::Image>()) {
        image->CrossFadeColor({brightness, brightness, brightness, 1.0f}, 0.08f, true, false);
    }
}

void DemoButton::OnPointerDown(engine::PointerEventData&) {
    if (Interactable()) Tint(0.7f);
}

// Release and exit restore the tint without asking Interactable, so a button disabled during a
// press does not stay dark.
void DemoButton::OnPointerUp(engine::PointerEventData&) { Tint(1.0f); }
void DemoButton::OnPointerExit(engine::PointerEventData&) { Tint(1.0f); }

void DemoButton::OnPointerClick(engine::PointerEventData&) {
    if (Interactable() && onClick) onClick();
}

}  // namespace MX::Scene
