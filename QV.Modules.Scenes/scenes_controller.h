#pragma once
// The scenes service: loads and unloads the configured scenes additively over several frames,
// tracks which are loading and loaded from the engine's notifications, and gives a loaded
// scene its own composition root when its entry names one. Bound behind IScenesData,
// IScenesCommand and IScenesListener; the container ticks it once per frame, which steps every
// running load and unload routine until it ends (a new request never drops a running one).

#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "QV.Modules.Scenes/scenes_interfaces.h"
#include "engine/di/injectable.h"
#include "engine/scene/routine.h"

namespace QV::Modules::Scenes {

class ScenesController final : public IScenesData,
                               public IScenesCommand,
                               public IScenesListener,
                               public engine::Injectable,
                               public engine::ITickable {
public:
    void Inject(engine::Injector& injector) override;
    void Tick() override;

    std::shared_ptr<ScenesModule> Module() const override { return module_; }
    engine::Scene* ActiveScene() const override;
    const std::vector<QVScene>& Scenes() const override { return scenes_; }
    bool SceneIsOpened(const QVScene& scene) const override;
    SceneContainer* GetSceneContainer(const QVScene& scene) const override;
    const QV::Core::QVSceneAsset& GetQVSceneAsset(const QVScene& scene) const override;

    std::shared_ptr<engine::AsyncOperation> LoadSceneAsync(const QVScene& scene) override;
    std::shared_ptr<engine::AsyncOperation> UnloadSceneAsync(const QVScene& scene) override;
    std::shared_ptr<QVScenesLoadingInfo> LoadScene(const QVScene& scene) override;
    std::shared_ptr<QVScenesLoadingInfo> LoadScenes(const std::vector<QVScene>& scenes) override;
    std::shared_ptr<QVScenesLoadingInfo> UnloadScene(const QVScene& scene) override;
    std::shared_ptr<QVScenesLoadingInfo> UnloadScenes(const std::vector<QVScene>& scenes) override;
    void MoveObjectToScene(engine::SceneObject* object, const QVScene& scene) override;

    engine::Signal<engine::Scene&>& OnSceneLoaded() override { return onSceneLoaded_; }
    engine::Signal<engine::Scene&>& OnSceneUnloaded() override { return onSceneUnloaded_; }

    // Entry names from the request until the engine reports the scene loaded; then loaded.
    const std::vector<std::string>& LoadingScenes() const { return loadingScenes_; }
    const std::vector<std::string>& LoadedScenes() const { return loadedSceneNames_; }

private:
    struct SceneRequest {
        std::string name;  // the entry's Name
        QV::Core::QVSceneAsset asset;
    };

    void Initialize();
    SceneContainer* EntryByName(const std::string& name) const;
    SceneContainer* EntryByAssetName(const std::string& name) const;
    bool IsLoadedOrLoading(const std::string& name) const;
    // The entry Name of the scene's path, else the scene's own name.
    std::string ConfiguredName(const engine::Scene& scene) const;

    engine::Routine LoadingRoutine(std::vector<SceneRequest> requests, std::shared_ptr<QVScenesLoadingInfo> info,
                                   bool singleMode);
    engine::Routine UnloadingRoutine(std::vector<QV::Core::QVSceneAsset> assets, std::shared_ptr<QVScenesLoadingInfo> info);
    void OnEngineSceneLoaded(engine::Scene& scene);
    void OnEngineSceneUnloaded(engine::Scene& scene);
    void CreateSceneContextRoot(const SceneContainer& entry, engine::Scene& scene);

    engine::Signal<engine::Scene&> onSceneLoaded_;
    engine::Signal<engine::Scene&> onSceneUnloaded_;
    std::vector<std::string> loadingScenes_;
    std::vector<std::string> loadedSceneNames_;
    std::shared_ptr<ScenesModule> module_ = std::make_shared<ScenesModule>();
    std::list<engine::Routine> loadingRoutines_;
    std::list<engine::Routine> unloadingRoutines_;
    std::unordered_map<QVScene, engine::Scene*> loadedScenes_;  // scenes whose loading routine ended
    std::vector<QVScene> scenes_;
    engine::Connection sceneLoaded_;
    engine::Connection sceneUnloaded_;
};

}  // namespace QV::Modules::Scenes
