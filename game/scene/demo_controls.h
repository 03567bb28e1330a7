#pragma once
// The demo's framework controls, added to the demo menu set: the Controls menu (toggles and
// buttons with transitions), the pop-up menu with its question pop-up, and the button on the
// settings panel that opens the Controls menu.

#include "engine/scene/transform.h"

namespace QV::Modules::UI {
struct UIModule;
}

namespace MX::Scene {

// The Controls and pop-up menus, the pop-up menu's role and the question pop-up's entry.
void AddDemoControlsEntries(QV::Modules::UI::UIModule& module);
// Builds the Controls menu and the pop-up menu into the scene being built.
void BuildDemoControls();
// A button at the foot of the settings panel's content that opens the Controls menu.
void AddControlsButton(engine::Transform& settingsContent);

}  // namespace MX::Scene
