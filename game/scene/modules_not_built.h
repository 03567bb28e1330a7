#pragma once
// The names the Main scene already uses whose modules are still being written. The start-up
// check lets exactly these go unresolved. A module deletes its line here when it lands; the
// list is empty when the game is complete.

#include <array>
#include <string_view>

namespace MX::Scene {

inline constexpr std::array<std::string_view, 0> kModulesNotBuiltYet = {};

}  // namespace MX::Scene
