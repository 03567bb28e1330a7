/*
 * Fills the scenes module and its entries from JSON.
 */
#include "QV.Modules.Scenes/scenes_module.h"

#include <nlohmann/json.hpp>

#include "QV.Core/Values/json_fields.h"

namespace QV::Modules::Scenes {

void from_json(const nlohmann::ordered_json& json, SceneContainer& entry) {
    QV::Core::ReadContainerBase(json, entry);
    QV::Core::ReadField(json, "LoadOnAwake", entry.LoadOnAwake);
    QV::Core::ReadField(json, "IsOpened", entry.IsOpened);
    QV::Core::ReadField(json, "QVSceneAsset", entry.QVSceneAsset);
    // The mode travels as an int seeded from the entry's current value, so an absent "LoadMode"
    // converts back to the same mode.
    int loadMode = entry.LoadMode == engine::LoadSceneMode::Single ? 0 : 1;
    QV::Core::ReadField(json, "LoadMode", loadMode);
    // Just 0 means single; 1 and any other number, such as 2 or -1, give additive.
    entry.LoadMode = loadMode == 0 ? engine::LoadSceneMode::Single : engine::LoadSceneMode::Additive;
    QV::Core::ReadField(json, "SceneContextRoot", entry.SceneContextRoot);
}

void from_json(const nlohmann::ordered_json& json, ScenesModule& module) {
    QV::Core::ReadField(json, "Scenes", module.Scenes);
}

}  // namespace QV::Modules::Scenes
