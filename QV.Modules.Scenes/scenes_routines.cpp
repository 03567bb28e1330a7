// The scenes controller's frame-stepped work: the load and unload routines and the engine's
// scene notifications.

#include <algorithm>

#include "QV.Core/Debug/qv_debug.h"
#include "QV.Modules.Scenes/qv_scene_context_root.h"
#include "QV.Modules.Scenes/scenes_controller.h"
#include "engine/core/log.h"
#include "engine/scene/guard.h"
#include "engine/scene/world.h"

namespace QV::Modules::Scenes {
namespace {

engine::SceneManager& Manager() { return engine::World::Current().Scenes(); }

// Steps each routine once, in start order, and drops those that ended. Routines started while
// stepping wait for the next tick.
void StepAll(std::list<engine::Routine>& routines) {
    // The count is taken up front: if the first of two routines adds a third, this pass still
    // steps two. A std::list keeps the iterator valid through such an addition.
    const std::size_t count = routines.size();
    auto it = routines.begin();
    for (std::size_t i = 0; i < count; ++i) {
        it->Step();
        // Read before the erase below, which destroys the routine together with its error.
        if (auto error = it->Error()) engine::LogEscapedException(error, nullptr);
        it = it->Done() ? routines.erase(it) : std::next(it);
    }
}

}  // namespace

void ScenesController::Tick() {
    // Loads go first, so an unload routine queued by a loading step, as in single mode, gets its
    // first step in the same tick.
    StepAll(loadingRoutines_);
    StepAll(unloadingRoutines_);
}

// The parameters are taken by value because a coroutine outlives the call that made it; references
// to the caller's variables would dangle after the first suspension.
engine::Routine ScenesController::LoadingRoutine(std::vector<SceneRequest> requests,
                                                 std::shared_ptr<QVScenesLoadingInfo> info, bool singleMode) {
    if (singleMode && requests.size() == 1) {
        std::vector<QVScene> loaded(loadedSceneNames_.begin(), loadedSceneNames_.end());
        // Goes through the normal request path, so the unloading is stepped by Tick while this
        // routine waits for its handle.
        auto unloading = UnloadScenes(loaded);
        engine::WaitUntil unloaded([unloading] { return unloading->IsDone(); });
        co_await unloaded;
    }
    // With no requests the loop is skipped, so a count of zero never becomes a divisor.
    const float count = static_cast<float>(requests.size());
    for (const SceneRequest& request : requests) {
        // Scenes load one after another: the next operation starts once the previous one is done.
        auto operation = Manager().LoadSceneAsync(request.asset.Path);
        if (!operation) {
            // The engine has reported why; the scene must not stay "loading" for ever.
            std::erase(loadingScenes_, request.name);
            continue;
        }
        while (!operation->IsDone()) {
            info->ReportProgress(operation->Progress() / count);
            co_await engine::NextFrame();
        }
    }
    // Reached even when the engine refused some of the scenes, so done means that the routine is
    // through, not that each scene loaded.
    info->ReportDone();
    for (const SceneRequest& request : requests) {
        // Looked up afresh by path, which filters out the requests that ended without a loaded
        // scene.
        engine::Scene* scene = Manager().GetSceneByPath(request.asset.Path);
        if (!scene || !scene->IsValid() || !scene->IsLoaded()) continue;
        if (const SceneContainer* entry = EntryByName(scene->Name())) loadedScenes_[QVScene(entry->Name)] = scene;
    }
}

engine::Routine ScenesController::UnloadingRoutine(std::vector<QV::Core::QVSceneAsset> assets,
                                                   std::shared_ptr<QVScenesLoadingInfo> info) {
    const float count = static_cast<float>(assets.size());
    for (const auto& asset : assets) {
        auto operation = Manager().UnloadSceneAsync(asset.Path);
        // A null operation skips the wait, and the routine goes on with the next asset.
        while (operation && !operation->IsDone()) {
            info->ReportProgress(operation->Progress() / count);
            co_await engine::NextFrame();
        }
    }
    info->ReportDone();
    // Sweeps the whole map, not just these assets, so the record of a scene unloaded through
    // UnloadSceneAsync goes too.
    std::erase_if(loadedScenes_, [](const auto& record) { return !record.second->IsLoaded(); });
}

std::string ScenesController::ConfiguredName(const engine::Scene& scene) const {
    for (const auto& entry : module_->Scenes) {
        // The path identifies the scene, so an entry is recognised even if the engine's name for
        // the scene differs from the entry's Name.
        if (entry.QVSceneAsset.Path == scene.Path()) return entry.Name;
    }
    return scene.Name();
}

void ScenesController::OnEngineSceneLoaded(engine::Scene& scene) {
    const std::string name = ConfiguredName(scene);
    // ConfiguredName gives an entry's Name while this search goes by asset Name, so tracking
    // relies on the two being equal. An empty name is kept out because it could match an entry
    // whose asset has no name.
    SceneContainer* entry = name.empty() ? nullptr : EntryByAssetName(name);
    // Scenes that are not configured, such as the main scene, are neither tracked nor announced.
    if (!entry) return;
    std::erase(loadingScenes_, name);
    loadedSceneNames_.push_back(name);
    if (entry->QVSceneAsset.Exists()) entry->IsOpened = true;
    // The lists are updated and the root is created before the signal, so a listener that queries
    // the controller finds the scene opened.
    CreateSceneContextRoot(*entry, scene);
    QV::Core::QVDebug::Log("[QV] - [Scenes] - Scene Loaded: " + scene.Name());
    onSceneLoaded_.Emit(scene);
}

void ScenesController::OnEngineSceneUnloaded(engine::Scene& scene) {
    const std::string name = ConfiguredName(scene);
    SceneContainer* entry = name.empty() ? nullptr : EntryByAssetName(name);
    auto loaded = std::find(loadedSceneNames_.begin(), loadedSceneNames_.end(), name);
    // An unload is announced just for a scene recorded as loaded, which pairs each unload signal
    // with an earlier load.
    if (!entry || loaded == loadedSceneNames_.end()) return;
    loadedSceneNames_.erase(loaded);
    if (entry->QVSceneAsset.Exists()) entry->IsOpened = false;
    onSceneUnloaded_.Emit(scene);
}

void ScenesController::CreateSceneContextRoot(const SceneContainer& entry, engine::Scene& scene) {
    const engine::TypeInfo* type = entry.SceneContextRoot.ScriptType();
    // Naming no root class is a normal configuration, so it passes silently, unlike a class of the
    // wrong kind below.
    if (!type) return;
    // The class is chosen by the asset's data, so its type can be checked only at run time; the
    // cast gives null for another class.
    auto root = std::dynamic_pointer_cast<QVSceneContextRoot>(type->create());
    if (!root) {
        engine::Log::Error("The scene context root '" + entry.SceneContextRoot.scriptTypeName + "' of the scene " +
                           entry.Name + " is not a QVSceneContextRoot");
        return;
    }
    // Passing the scene places the object in the scene just loaded rather than leaving the choice
    // of scene to the world.
    engine::SceneObject& object =
        engine::World::Current().CreateObject(QV::Core::Format("[QV] {0} Scene Context Root", scene.Name()), &scene);
    object.AddComponent(root);
}

}  // namespace QV::Modules::Scenes
