/*
 * Translates between a scene's name and its number, which is the name's index in sceneNames, so
 * reordering that array renumbers the scenes.
 */
#include "game/scripts/Constants/scenes.h"

namespace MX::Scripts::Constants {

int Scenes::SceneNameToID(std::string_view name) {
    for (std::size_t id = 0; id < sceneNames.size(); ++id) {
        if (name == sceneNames[id]) return static_cast<int>(id);
    }
    return -1;
}

const char* Scenes::SceneIDToName(int id) {
    // The range check guards the indexing, so the -1 of a failed SceneNameToID gives "None".
    return IsValidSceneID(id) ? sceneNames[static_cast<std::size_t>(id)] : "None";
}

bool Scenes::IsValidSceneName(std::string_view name) { return SceneNameToID(name) >= 0; }

bool Scenes::IsValidSceneID(int id) { return id >= 0 && static_cast<std::size_t>(id) < sceneNames.size(); }

}  // namespace MX::Scripts::Constants
