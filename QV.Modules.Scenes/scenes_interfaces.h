#pragma once
// What the scenes controller offers: queries (IScenesData), requests (IScenesCommand) and its
// events (IScenesListener). Requests name a scene by its entry's Name; queries by the scene
// asset's Name.

#include <memory>
#include <vector>

#include "QV.Modules.Scenes/Types/qv_scene.h"
#include "QV.Modules.Scenes/qv_scenes_loading_info.h"
#include "QV.Modules.Scenes/scenes_module.h"
#include "engine/core/signal.h"
#include "engine/scene/async_operation.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace QV::Modules::Scenes {

class IScenesData {
public:
    virtual ~IScenesData() = default;
    virtual std::shared_ptr<ScenesModule> Module() const = 0;
    virtual engine::Scene* ActiveScene() const = 0;
    // One key per entry, from its scene asset's Name, in entry order.
    virtual const std::vector<QVScene>& Scenes() const = 0;
    // The key's name is among the loaded scenes.
    virtual bool SceneIsOpened(const QVScene& scene) const = 0;
    // The first entry whose scene asset is named so, or nullptr.
    virtual SceneContainer* GetSceneContainer(const QVScene& scene) const = 0;
    // That entry's scene asset; raises NullReferenceError when there is no such entry.
    virtual const QV::Core::QVSceneAsset& GetQVSceneAsset(const QVScene& scene) const = 0;
};

class IScenesCommand {
public:
    virtual ~IScenesCommand() = default;
    // The engine's additive load (unload) by the scene asset's Name; nullptr for a key without
    // an entry, or a scene already loaded or loading (not loaded). Tracked by the notifications only.
    virtual std::shared_ptr<engine::AsyncOperation> LoadSceneAsync(const QVScene& scene) = 0;
    virtual std::shared_ptr<engine::AsyncOperation> UnloadSceneAsync(const QVScene& scene) = 0;
    // Loads (unloads) the scenes over the coming frames; the handle reports their progress.
    // A refused request returns a handle that never progresses.
    virtual std::shared_ptr<QVScenesLoadingInfo> LoadScene(const QVScene& scene) = 0;
    // Refused as a whole when one key is loaded, loading or repeated; keys without an entry are skipped.
    virtual std::shared_ptr<QVScenesLoadingInfo> LoadScenes(const std::vector<QVScene>& scenes) = 0;
    virtual std::shared_ptr<QVScenesLoadingInfo> UnloadScene(const QVScene& scene) = 0;
    // Unloads those of the keys that are loaded.
    virtual std::shared_ptr<QVScenesLoadingInfo> UnloadScenes(const std::vector<QVScene>& scenes) = 0;
    // Moves a root object into a scene loaded through a handle; anything else does nothing.
    virtual void MoveObjectToScene(engine::SceneObject* object, const QVScene& scene) = 0;
};

class IScenesListener {
public:
    virtual ~IScenesListener() = default;
    // A configured scene has loaded (unloaded); subscriptions end with their Connection.
    virtual engine::Signal<engine::Scene&>& OnSceneLoaded() = 0;
    virtual engine::Signal<engine::Scene&>& OnSceneUnloaded() = 0;
};

}  // namespace QV::Modules::Scenes
