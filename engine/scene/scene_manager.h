#pragma once
// Scenes known to the game (registered with a builder, in build-index order) and the ones
// loaded now. Loads asked for during a frame happen at the end of that frame, as every object
// of an unloaded scene is destroyed. Asynchronous loads and unloads run over several frames
// (async_operation.h), any number at once; each finishes at the end of a frame.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/async_operation.h"
#include "engine/scene/scene.h"

namespace engine {

class World;

enum class LoadSceneMode { Single, Additive };

// Builds a scene's objects; life calls wait until the builder returns.
using SceneBuilder = std::function<void(Scene& scene)>;

class SceneManager {
public:
    explicit SceneManager(World& world);
    ~SceneManager();

    // Adds a scene to the build list; its build index is its position there.
    void Register(std::string name, std::string path, SceneBuilder builder);
    bool IsRegistered(const std::string& nameOrPath) const;

    // Loaded scenes in load order (the objects-that-survive-loads scene is not among them).
    int SceneCount() const { return static_cast<int>(loaded_.size()); }
    Scene* GetSceneAt(int index) const;
    Scene* GetSceneByName(const std::string& name) const;  // a loaded scene, or nullptr
    Scene* GetSceneByPath(const std::string& path) const;  // a loaded scene, or nullptr
    Scene* ActiveScene() const { return active_; }
    // False for a scene that is not loaded.
    bool SetActiveScene(Scene* scene);

    // Unknown names log an error and load nothing.
    void LoadScene(const std::string& nameOrPath, LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys the scene's objects; false when it is not loaded or is the last loaded scene.
    bool UnloadScene(Scene* scene);
    // Starts loading a registered scene beside the loaded ones; an unknown name logs an error
    // and yields nullptr.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& nameOrPath);
    // Starts unloading the first loaded scene of that name or path; nullptr when there is none
    // or it is the last loaded scene. A scene that is gone (or the last) when the operation
    // ends is left as it is.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& nameOrPath);

    // Sent once a loaded scene is built (its objects have woken), whatever loaded it. A handler's
    // error is logged and the load goes on.
    Signal<Scene&> SceneLoaded;
    // Sent once an unloaded scene's objects are destroyed.
    Signal<Scene&> SceneUnloaded;
    // A new, empty, loaded scene that belongs to no build entry (becomes active if none is).
    Scene& CreateScene(const std::string& name);

    // Moves a root object (and its subtree) into the scene.
    void MoveObjectToScene(SceneObject& object, Scene& scene);
    // Keeps a root object (and its subtree) alive across scene loads.
    void DontDestroyOnLoad(SceneObject& object);
    Scene& PersistentScene();

    // Every scene holding objects now: loaded ones, then the persistent one if it exists.
    std::vector<Scene*> ScenesWithObjects() const;

private:
    friend class World;
    struct Entry {
        std::string name;
        std::string path;
        SceneBuilder builder;
    };
    struct PendingOp {
        std::string nameOrPath;  // empty for an unload
        LoadSceneMode mode = LoadSceneMode::Single;
        Scene* unload = nullptr;
    };

    struct RunningOperation {
        std::shared_ptr<AsyncOperation> operation;
        std::string load;       // the scene to load, or empty
        Scene* unload = nullptr;  // the scene to unload
    };

    const Entry* FindEntry(const std::string& nameOrPath, int* buildIndex) const;
    void LoadNow(const std::string& nameOrPath, LoadSceneMode mode);
    void ProcessPending();
    // Moves every running operation on by one frame and completes those whose frames are over.
    void AdvanceOperations();
    void UnloadNow(Scene& scene);

    World& world_;
    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<Scene>> scenes_;  // every scene ever made; unloaded ones stay invalid
    std::vector<Scene*> loaded_;
    Scene* active_ = nullptr;
    Scene* persistent_ = nullptr;
    std::vector<PendingOp> pending_;
    std::vector<RunningOperation> operations_;
    int nextHandle_ = 1;
};

}  // namespace engine
