#pragma once
// The game's screens in the "Main" scene, built by code at 1080x1920 canvas units: the game
// menu (title, hint), the revive offer (countdown ring, continue, close) and the game-over menu
// (the run's score, the best, play), with the UI module asset that names them.

namespace MX::Scene {

// `developerControls` (the debug run) adds the developers' aids to the screens.
void BuildScreens(bool developerControls);

}  // namespace MX::Scene
