#pragma once
// The sorting layers of the scene's drawing, back to front.

namespace MX::Scripts::Constants::SortingLayers {

inline constexpr const char* Background = "Background";
inline constexpr const char* Default = "Default";
inline constexpr const char* UI = "UI";

}  // namespace MX::Scripts::Constants::SortingLayers
