#pragma once
// The scenes module's designer asset, "ScenesModule": the scenes that may be loaded on top of
// the main scene. IsOpened is run-time state and is never written back to the asset.

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "QV.Core/Modules/qv_module_base.h"
#include "QV.Core/Values/qv_scene_asset.h"
#include "QV.Core/Values/qv_script_asset.h"
#include "engine/scene/scene_manager.h"

namespace QV::Modules::Scenes {

// One configured scene; requests find it by Name, which should equal its scene asset's Name.
struct SceneContainer : QV::Core::QVContainerBase {
    bool LoadOnAwake = false;  // loaded when the controller initializes
    bool IsOpened = false;     // set while the scene is loaded
    QV::Core::QVSceneAsset QVSceneAsset;
    engine::LoadSceneMode LoadMode = engine::LoadSceneMode::Additive;  // single: the others are unloaded first
    QV::Core::QVScriptAsset SceneContextRoot;  // a QVSceneContextRoot class made in the loaded scene
};

struct ScenesModule : QV::Core::QVModuleBase {
    std::vector<SceneContainer> Scenes;
};

// Absent members keep their defaults; "LoadMode" is stored as 0 (single) or 1 (additive).
void from_json(const nlohmann::ordered_json& json, SceneContainer& entry);
void from_json(const nlohmann::ordered_json& json, ScenesModule& module);

}  // namespace QV::Modules::Scenes
