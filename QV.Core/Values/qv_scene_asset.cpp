/*
 * Keeps a scene's name and path as strings of its own, so the reference can outlive the scene
 * object. Loading leaves the text unchanged for absent members.
 */
#include "QV.Core/Values/qv_scene_asset.h"

#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"

namespace QV::Core {

QVSceneAsset::QVSceneAsset(const engine::Scene& scene) : Name(scene.Name()), Path(scene.Path()) {}

void from_json(const nlohmann::ordered_json& json, QVSceneAsset& asset) {
    asset.Name = json.value("Name", asset.Name);
    asset.Path = json.value("Path", asset.Path);
}
void to_json(nlohmann::ordered_json& json, const QVSceneAsset& asset) {
    json = {{"Name", asset.Name}, {"Path", asset.Path}};
}

}  // namespace QV::Core
