#pragma once
// The object tags of the scene. Contacts test them: the player hit, enemy and rocket contacts,
// the walls.

namespace MX::Scripts::Constants::Tags {

inline constexpr const char* Untagged = "Untagged";
inline constexpr const char* Respawn = "Respawn";
inline constexpr const char* Finish = "Finish";
inline constexpr const char* EditorOnly = "EditorOnly";
inline constexpr const char* MainCamera = "MainCamera";
inline constexpr const char* Player = "Player";
inline constexpr const char* GameController = "GameController";
inline constexpr const char* Enemy = "Enemy";
inline constexpr const char* Wall = "Wall";
inline constexpr const char* Rocket = "Rocket";
inline constexpr const char* Multiplier = "Multiplier";
inline constexpr const char* Prison = "Prison";

}  // namespace MX::Scripts::Constants::Tags
