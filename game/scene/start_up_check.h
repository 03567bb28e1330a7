#pragma once
// The start-up check: every type name the loaded scenes use resolves, so that a typo fails
// loudly (an error line at start-up, a failing test) instead of quietly switching a feature
// off. Checked: the context root's binding set-ups and initialization script, the UI module's
// menu and pop-up views, and the designer-bound calls of buttons and toggles (their class and
// method, and a framework action's module).

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class World;
}

namespace MX::Scene {

struct UnresolvedName {
    std::string name;
    std::string usedBy;  // e.g. "binding set-up", "menu view of 'MainMenu'"
};

// The names that resolve to no registered type (or bindable method), except those listed in
// `notBuiltYet`.
std::vector<UnresolvedName> FindUnresolvedNames(const engine::World& world, std::span<const std::string_view> notBuiltYet);

// Logs each unresolved name (kModulesNotBuiltYet aside) once at error level; returns how many.
std::size_t CheckStartUpNames(const engine::World& world);

}  // namespace MX::Scene
