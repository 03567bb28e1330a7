/*
 * Checks scene requests against the configured entries and turns the accepted ones into routines
 * that Tick steps later. A load request puts its names in loadingScenes_ at once; the engine's
 * notifications, not the requests, move them to loadedSceneNames_. Both lists decide whether the
 * next request is accepted. Initialize has to run before any request, because it supplies the
 * entries and connects the notifications.
 */
#include "QV.Modules.Scenes/scenes_controller.h"

#include <algorithm>

#include "QV.Core/Debug/qv_debug.h"
#include "QV.Core/Errors/null_reference_error.h"
#include "QV.Core/Modules/qv_modules_utils.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace QV::Modules::Scenes {
namespace {

engine::SceneManager& Manager() { return engine::World::Current().Scenes(); }

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

void ScenesController::Inject(engine::Injector& injector) {
    // The callback captures this, so the controller must still be alive when the injector runs it.
    injector.PostInject([this] { Initialize(); });
}

void ScenesController::Initialize() {
    // Without its asset the module runs with no scenes configured (LoadModule reported it).
    if (auto loaded = QV::Core::QVModulesUtils::LoadModule<ScenesModule>()) module_ = std::move(loaded);
    // Connected before the autoload below, so that the notifications of those loads find a
    // listener; without them a name would stay in loadingScenes_.
    sceneLoaded_ = Manager().SceneLoaded.Connect([this](engine::Scene& scene) { OnEngineSceneLoaded(scene); });
    sceneUnloaded_ = Manager().SceneUnloaded.Connect([this](engine::Scene& scene) { OnEngineSceneUnloaded(scene); });
    for (const auto& entry : module_->Scenes) scenes_.emplace_back(entry.QVSceneAsset.Name);

    std::vector<QVScene> autoload;
    for (const auto& entry : module_->Scenes) {
        // In the editor a scene may already be open, and loading it again would add a second copy.
        if (!entry.LoadOnAwake || (engine::Application::IsEditor() && entry.IsOpened)) continue;
        // The key carries the asset's Name while LoadScene and LoadScenes search by entry Name, so
        // autoload relies on the two being equal.
        autoload.emplace_back(entry.QVSceneAsset.Name);
    }
    // A lone scene goes through LoadScene because that honours the entry's LoadMode; LoadScenes
    // always loads additively, so several autoloaded scenes never unload one another.
    if (autoload.size() == 1) LoadScene(autoload.front());
    else if (autoload.size() > 1) LoadScenes(autoload);
    QV::Core::QVDebug::Log("[QV] - [Scenes] - Initialized");
}

engine::Scene* ScenesController::ActiveScene() const { return Manager().ActiveScene(); }

bool ScenesController::SceneIsOpened(const QVScene& scene) const { return Contains(loadedSceneNames_, scene.Name()); }

SceneContainer* ScenesController::GetSceneContainer(const QVScene& scene) const { return EntryByAssetName(scene.Name()); }

// The reference points into the module's entry list, so it must not be kept across a change to
// that list.
const QV::Core::QVSceneAsset& ScenesController::GetQVSceneAsset(const QVScene& scene) const {
    const SceneContainer* entry = EntryByAssetName(scene.Name());
    if (!entry) throw QV::Core::NullReferenceError("The scene " + scene.ToString() + " is not configured");
    return entry->QVSceneAsset;
}

// With duplicate names the first entry wins. The pointer leads into module_->Scenes and is
// writable, which the notification handlers use to set IsOpened; adding or removing entries
// invalidates it.
SceneContainer* ScenesController::EntryByName(const std::string& name) const {
    for (auto& entry : module_->Scenes) {
        if (entry.Name == name) return &entry;
    }
    return nullptr;
}

SceneContainer* ScenesController::EntryByAssetName(const std::string& name) const {
    for (auto& entry : module_->Scenes) {
        if (entry.QVSceneAsset.Name == name) return &entry;
    }
    return nullptr;
}

bool ScenesController::IsLoadedOrLoading(const std::string& name) const {
    return Contains(loadedSceneNames_, name) || Contains(loadingScenes_, name);
}

// Queues no routine and leaves loadingScenes_ alone, so the caller follows progress on the
// returned operation itself.
std::shared_ptr<engine::AsyncOperation> ScenesController::LoadSceneAsync(const QVScene& scene) {
    const SceneContainer* entry = EntryByName(scene.Name());
    if (!entry || IsLoadedOrLoading(scene.Name())) return nullptr;
    return Manager().LoadSceneAsync(entry->QVSceneAsset.Name);
}

std::shared_ptr<engine::AsyncOperation> ScenesController::UnloadSceneAsync(const QVScene& scene) {
    const SceneContainer* entry = EntryByName(scene.Name());
    if (!entry || !Contains(loadedSceneNames_, scene.Name())) return nullptr;
    return Manager().UnloadSceneAsync(entry->QVSceneAsset.Name);
}

std::shared_ptr<QVScenesLoadingInfo> ScenesController::LoadScene(const QVScene& scene) {
    auto info = std::make_shared<QVScenesLoadingInfo>();
    const SceneContainer* entry = EntryByName(scene.Name());
    if (!entry || IsLoadedOrLoading(scene.Name())) return info;
    // Recorded at request time, so a second request is refused while the first is still under way.
    // It comes before the routine is made because the routine erases the name again if the engine
    // gives no operation.
    loadingScenes_.push_back(scene.Name());
    loadingRoutines_.push_back(LoadingRoutine({{scene.Name(), entry->QVSceneAsset}}, info,
                                              entry->LoadMode == engine::LoadSceneMode::Single));
    return info;
}

std::shared_ptr<QVScenesLoadingInfo> ScenesController::LoadScenes(const std::vector<QVScene>& scenes) {
    auto info = std::make_shared<QVScenesLoadingInfo>();
    std::vector<SceneRequest> requests;
    for (const QVScene& scene : scenes) {
        const SceneContainer* entry = EntryByName(scene.Name());
        // For keys A, X, B with X not configured, X is skipped and A and B are loaded. For A, B, A
        // the third key refuses the whole request.
        if (!entry) continue;
        const bool repeated = std::any_of(requests.begin(), requests.end(),
                                          [&](const SceneRequest& request) { return request.name == scene.Name(); });
        if (repeated || IsLoadedOrLoading(scene.Name())) return info;
        requests.push_back({scene.Name(), entry->QVSceneAsset});
    }
    // Names are recorded after the checks have passed for the whole list, so a refused request
    // leaves no name behind as loading.
    for (const auto& request : requests) loadingScenes_.push_back(request.name);
    loadingRoutines_.push_back(LoadingRoutine(std::move(requests), info, false));
    return info;
}

std::shared_ptr<QVScenesLoadingInfo> ScenesController::UnloadScene(const QVScene& scene) {
    auto info = std::make_shared<QVScenesLoadingInfo>();
    const SceneContainer* entry = EntryByName(scene.Name());
    // A refused handle never becomes done, so a caller must not wait on it without a check of its
    // own.
    if (!entry || !Contains(loadedSceneNames_, scene.Name())) return info;
    unloadingRoutines_.push_back(UnloadingRoutine({entry->QVSceneAsset}, info));
    return info;
}

std::shared_ptr<QVScenesLoadingInfo> ScenesController::UnloadScenes(const std::vector<QVScene>& scenes) {
    auto info = std::make_shared<QVScenesLoadingInfo>();
    std::vector<QV::Core::QVSceneAsset> assets;
    for (const QVScene& scene : scenes) {
        const SceneContainer* entry = EntryByName(scene.Name());
        if (entry && Contains(loadedSceneNames_, scene.Name())) assets.push_back(entry->QVSceneAsset);
    }
    // Queued even when no key is loaded: the routine then has nothing to unload and just reports
    // done. LoadingRoutine waits on this handle in single mode and would hang if an empty request
    // were refused.
    unloadingRoutines_.push_back(UnloadingRoutine(std::move(assets), info));
    return info;
}

void ScenesController::MoveObjectToScene(engine::SceneObject* object, const QVScene& scene) {
    if (!object || scene.IsNone()) return;
    // LoadingRoutine fills this map at its end, so a scene loaded through LoadSceneAsync is not
    // found here.
    auto it = loadedScenes_.find(scene);
    // A record stays until an UnloadingRoutine ends, so its presence alone does not prove that the
    // scene is still loaded.
    if (it == loadedScenes_.end() || !it->second->IsLoaded()) return;
    if (object->GetTransform().Parent()) {
        engine::Log::Warning("Only a root object can move to another scene: " + object->Name());
        return;
    }
    Manager().MoveObjectToScene(*object, *it->second);
}

}  // namespace QV::Modules::Scenes
