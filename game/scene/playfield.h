#pragma once
// The playfield of the "Main" scene, built by code: the main camera (portrait, 19.2 units top to
// bottom as the UI module's UnitsSize, in the theme's background colour, walled at its edges), the player's body, the main enemy in its prison and
// the in-world HUD (the big score behind the play, the ready marker, the tutorial hint).

namespace engine {
class SceneObject;
}

namespace MX::Scene {

// Half the visible height in world units: a field of 10.8 x 19.2, wide enough for the tutorial's
// escape distance of 8.7 units from wherever the enemy freezes.
inline constexpr float kCameraSize = 9.6f;

void BuildPlayfield();

}  // namespace MX::Scene
