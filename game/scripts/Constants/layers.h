#pragma once
// The physics layers of the scene: each layer's index (Layers::Integer) and its mask bit
// (Layers::Bitwise, 1 shifted left by the low five bits of the index). Object layers and the
// collision matrix use these numbers.

namespace MX::Scripts::Constants::Layers {

namespace Integer {
inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int Ignore_Raycast = 2;
inline constexpr int Water = 3;
inline constexpr int UI = 4;
inline constexpr int Player = 5;
inline constexpr int Enemy = 6;
inline constexpr int Rocket = 7;
inline constexpr int Prison = 8;
}  // namespace Integer

constexpr int MaskOf(int index) { return 1 << (index & 31); }

namespace Bitwise {
inline constexpr int Default = MaskOf(Integer::Default);
inline constexpr int TransparentFX = MaskOf(Integer::TransparentFX);
inline constexpr int Ignore_Raycast = MaskOf(Integer::Ignore_Raycast);
inline constexpr int Water = MaskOf(Integer::Water);
inline constexpr int UI = MaskOf(Integer::UI);
inline constexpr int Player = MaskOf(Integer::Player);
inline constexpr int Enemy = MaskOf(Integer::Enemy);
inline constexpr int Rocket = MaskOf(Integer::Rocket);
inline constexpr int Prison = MaskOf(Integer::Prison);
}  // namespace Bitwise

}  // namespace MX::Scripts::Constants::Layers
