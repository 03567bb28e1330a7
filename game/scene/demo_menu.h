#pragma once
// The demo menu set of the "Main" scene: a main camera over a few background shapes, and the
// menus of demo_menu_views.h with the UIModule that lists them (used when the assets bring
// no UIModule of their own).

namespace MX::Scene {

// Builds the demo's objects into the scene being built.
void BuildDemoMenus();

}  // namespace MX::Scene
