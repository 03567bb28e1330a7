/*
 * Resolves scene names against the registered entries and carries out loads and unloads, at once
 * outside a frame or through a queue that World::Step drains near the frame's end. Both routes,
 * and the asynchronous operations, finish in LoadNow and UnloadNow, which keep the loaded list,
 * the active scene and the scene flags in step and then emit the signals. An asynchronous
 * operation only counts frames; its whole load or unload happens in one go on the last one.
 * Unloading leaves the Scene record in scenes_, so raw pointers to it stay usable.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>
#include <functional>

#include "engine/core/log.h"
#include "engine/scene/guard.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

void LogNotInBuildList(const std::string& nameOrPath) {
    Log::Error("Scene '" + nameOrPath + "' couldn't be loaded because it is not in the build list");
}

}  // namespace

SceneManager::SceneManager(World& world) : world_(world) {}
SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, std::string path, SceneBuilder builder) {
    entries_.push_back({std::move(name), std::move(path), std::move(builder)});
}

bool SceneManager::IsRegistered(const std::string& nameOrPath) const { return FindEntry(nameOrPath, nullptr) != nullptr; }

// The first registered entry whose name or path matches wins. The index is written only on a hit,
// so a caller that reads it sets its own default first.
const SceneManager::Entry* SceneManager::FindEntry(const std::string& nameOrPath, int* buildIndex) const {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].name == nameOrPath || entries_[i].path == nameOrPath) {
            if (buildIndex) *buildIndex = static_cast<int>(i);
            return &entries_[i];
        }
    }
    return nullptr;
}

Scene* SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= SceneCount()) return nullptr;
    return loaded_[static_cast<size_t>(index)];
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (Scene* scene : loaded_) {
        if (scene->Name() == name) return scene;
    }
    return nullptr;
}

Scene* SceneManager::GetSceneByPath(const std::string& path) const {
    for (Scene* scene : loaded_) {
        if (scene->Path() == path) return scene;
    }
    return nullptr;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->IsLoaded() || scene == persistent_) return false;
    active_ = scene;
    return true;
}

void SceneManager::LoadScene(const std::string& nameOrPath, LoadSceneMode mode) {
    // The null scene marks this entry as a load. The name is looked up only when the queue drains,
    // so an unknown one is logged then and not here.
    if (world_.InFrame()) pending_.push_back({nameOrPath, mode, nullptr});
    else LoadNow(nameOrPath, mode);
}

bool SceneManager::UnloadScene(Scene* scene) {
    if (!scene || !scene->IsLoaded() || scene == persistent_ || loaded_.size() < 2) return false;
    if (world_.InFrame()) pending_.push_back({"", LoadSceneMode::Single, scene});
    else UnloadNow(*scene);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& nameOrPath) {
    if (!FindEntry(nameOrPath, nullptr)) {
        LogNotInBuildList(nameOrPath);
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    operations_.push_back({operation, nameOrPath, nullptr});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& nameOrPath) {
    Scene* scene = GetSceneByName(nameOrPath);
    if (!scene) scene = GetSceneByPath(nameOrPath);
    if (!scene || loaded_.size() < 2) return nullptr;
    auto operation = std::make_shared<AsyncOperation>();
    operations_.push_back({operation, "", scene});
    return operation;
}

void SceneManager::AdvanceOperations() {
    // Finished operations are copied out first, because completing one runs builders and signal
    // handlers that may push to operations_ and invalidate a loop over it.
    std::vector<RunningOperation> finished;
    for (RunningOperation& running : operations_) {
        AsyncOperation& operation = *running.operation;
        ++operation.framesPassed_;
        operation.progress_ = static_cast<float>(operation.framesPassed_) / kSceneOperationFrames;
        if (operation.framesPassed_ >= kSceneOperationFrames) finished.push_back(running);
    }
    std::erase_if(operations_, [](const RunningOperation& running) {
        return running.operation->framesPassed_ >= kSceneOperationFrames;
    });
    // Completing may start further operations; they wait for the next frame.
    for (RunningOperation& running : finished) {
        if (!running.load.empty()) {
            LoadNow(running.load, LoadSceneMode::Additive);
        } else if (running.unload->IsLoaded() && loaded_.size() > 1) {
            // The conditions are tested again because the scene may have been unloaded since the
            // request. When the unload is skipped, the operation still ends as done.
            UnloadNow(*running.unload);
        }
        running.operation->progress_ = 1.0f;
        running.operation->done_ = true;
    }
}

// Works without a builder, so SceneLoaded is not emitted, and the build index is -1 because no
// entry stands behind the scene.
Scene& SceneManager::CreateScene(const std::string& name) {
    scenes_.push_back(std::make_unique<Scene>(name, "", -1, nextHandle_++));
    Scene* scene = scenes_.back().get();
    scene->loaded_ = true;
    loaded_.push_back(scene);
    if (!active_) active_ = scene;
    return *scene;
}

void SceneManager::LoadNow(const std::string& nameOrPath, LoadSceneMode mode) {
    int buildIndex = -1;
    // The lookup comes before any unloading, so a Single load of an unknown name leaves the
    // current scenes in place.
    const Entry* entry = FindEntry(nameOrPath, &buildIndex);
    if (!entry) {
        LogNotInBuildList(nameOrPath);
        return;
    }
    if (mode == LoadSceneMode::Single) {
        // Walks a copy, as UnloadNow erases from loaded_. The persistent scene is not in that list
        // and so survives.
        for (Scene* scene : std::vector<Scene*>(loaded_)) UnloadNow(*scene);
    }
    scenes_.push_back(std::make_unique<Scene>(entry->name, entry->path, buildIndex, nextHandle_++));
    Scene* scene = scenes_.back().get();
    scene->loaded_ = true;
    loaded_.push_back(scene);
    if (mode == LoadSceneMode::Single || !active_) active_ = scene;
    const SceneBuilder builder = entry->builder;  // the list may grow while building
    // While this target is on the stack, objects created without a scene go here and not to the
    // active scene, which an additive load may leave unchanged.
    world_.buildTargets_.push_back(scene);
    world_.Build([&] { builder(*scene); });
    world_.buildTargets_.pop_back();
    CallGuarded(nullptr, [&] { SceneLoaded.Emit(*scene); });
}

void SceneManager::UnloadNow(Scene& scene) {
    // A copy of the owners, so the batch does not depend on scene.objects_ keeping its contents
    // while objects are destroyed.
    std::vector<std::shared_ptr<SceneObject>> objects = scene.objects_;
    world_.DestroyBatch(std::move(objects), {});
    scene.loaded_ = false;
    scene.valid_ = false;
    std::erase(loaded_, &scene);
    // Must follow the erase, or the fallback could pick the scene being unloaded. With A, B and C
    // loaded and A active, unloading A makes B active.
    if (active_ == &scene) active_ = loaded_.empty() ? nullptr : loaded_.front();
    CallGuarded(nullptr, [&] { SceneUnloaded.Emit(scene); });
}

void SceneManager::ProcessPending() {
    while (!pending_.empty()) {
        const PendingOp op = pending_.front();
        // The entry is removed before it runs, so requests its handlers queue land behind the
        // remaining ones and are served by this same loop.
        pending_.erase(pending_.begin());
        if (op.unload) {
            // A scene queued for unloading twice is already unloaded at the second entry, which is
            // then skipped.
            if (op.unload->IsLoaded()) UnloadNow(*op.unload);
        } else {
            LoadNow(op.nameOrPath, op.mode);
        }
    }
}

void SceneManager::MoveObjectToScene(SceneObject& object, Scene& scene) {
    if (object.GetScene() == &scene) return;
    std::vector<SceneObject*> subtree;
    object.CollectSubtree(subtree);
    for (SceneObject* member : subtree) {
        Scene* from = member->scene_;
        if (from) {
            auto it = std::find_if(from->objects_.begin(), from->objects_.end(),
                                   [member](const auto& held) { return held.get() == member; });
            if (it != from->objects_.end()) {
                // The new scene's shared pointer is added before the old one is erased, so the
                // object is not left without an owner in between.
                scene.objects_.push_back(*it);
                from->objects_.erase(it);
            }
        }
        member->scene_ = &scene;
    }
}

void SceneManager::DontDestroyOnLoad(SceneObject& object) {
    if (object.GetTransform().Parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: " + object.Name());
        return;
    }
    MoveObjectToScene(object, PersistentScene());
}

// Created on first use and kept out of loaded_, which hides it from SceneCount, the lookups by
// name or path and the unloading in a Single load.
Scene& SceneManager::PersistentScene() {
    if (!persistent_) {
        scenes_.push_back(std::make_unique<Scene>("DontDestroyOnLoad", "", -1, nextHandle_++));
        persistent_ = scenes_.back().get();
        persistent_->loaded_ = true;
    }
    return *persistent_;
}

std::vector<Scene*> SceneManager::ScenesWithObjects() const {
    std::vector<Scene*> scenes = loaded_;
    if (persistent_) scenes.push_back(persistent_);
    return scenes;
}

}  // namespace engine
