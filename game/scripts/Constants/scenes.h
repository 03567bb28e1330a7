#pragma once
// The game's one scene, by name and number. Name comparisons are exact and case-sensitive.

#include <array>
#include <string_view>

namespace MX::Scripts::Constants {

enum class Types { Main = 0 };

struct Scenes {
    static constexpr const char* Main = "Main";
    static constexpr std::array<const char*, 1> sceneNames{"Main"};

    // 0 for "Main", -1 for any other name.
    static int SceneNameToID(std::string_view name);
    // "Main" for 0, "None" for any other number.
    static const char* SceneIDToName(int id);
    static bool IsValidSceneName(std::string_view name);
    static bool IsValidSceneID(int id);
};

}  // namespace MX::Scripts::Constants
