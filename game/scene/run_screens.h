#pragma once
// The screens around a run in the Main scene at 1080x1920: the game-over menu with its cards,
// gift timer and the sharing layout with its camera, the gift menu, the settings menu with
// the language buttons and the game service's screens (with `developerControls`, also the ad
// network's test screen), and the pop-up host with the exit, rate, preloader and message pop-ups.

#include "QV.Modules.UI/Module/ui_module.h"

namespace MX::Scene {

// The menus' and pop-ups' entries of the UI module (the pop-up host is its PopUpMenu).
void AddRunScreenEntries(QV::Modules::UI::UIModule& module);
void BuildRunScreens(bool developerControls);

}  // namespace MX::Scene
