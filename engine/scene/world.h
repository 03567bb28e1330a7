#pragma once
// The running game world: scenes and their objects, the component life calls and the frame.
// One World is current at a time (the game's, or a test's); it resets Time on creation.
//
// One frame, World::Step(unscaledDelta):
//   1. time advances (scaled by Time::TimeScale, the delta capped at kMaximumDeltaTime)
//   2. Start of every component queued for it, in execution order
//   3. Input hooks: the last frame's debug lines go, native-service callbacks, then pointer events
//   4. fixed steps, 0.02 s of scaled time each by accumulator:
//      FixedUpdate of components -> PhysicsStep hooks: the 2D physics (time control records
//      and replays bodies around its Box2D step) -> Contacts hooks: the contact calls
//   5. Tick hooks: the injection container's per-frame ticks, then the audio mixer
//   6. Update of components
//   7. routines
//   8. Tweens hooks
//   9. LateUpdate of components
//  10. end-of-frame destruction, then scene loads asked for during the frame, then every
//      asynchronous scene load and unload moves on a frame (those that end build or unload
//      their scene and send its notification)
//  11. Render hooks, then Present hooks, when the frame is drawn (SetDrawing)
// Components run in execution order (lower first), ties in creation order. Components added
// during a frame get their first Update after their Start, in the next frame.
// Hooks of one stage run by their HookOrder (below), ties in the order they were added; never in
// the order their services happened to be created.
// A new stage is an entry in FrameStage, its RunHooks call in World::Step and its line above; a
// new engine hook is an entry in HookOrder and its name on its stage's line above.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/quaternion.h"
#include "engine/scene/component.h"
#include "engine/scene/object_templates.h"
#include "engine/scene/scene_manager.h"

namespace engine {

enum class FrameStage { Input, PhysicsStep, Contacts, Tick, Tweens, Render, Present, Count };

// The place of a hook within its stage: lower runs first. Each engine hook has its entry here,
// grouped by stage, so the order within a stage is this one list.
enum class HookOrder : int {
    // Input
    DebugLines = 10,       // first: lines are added anew each frame
    NativeCallbacks = 50,  // so that what the platform services report is seen by this frame's input and updates
    PointerEvents = 100,
    // PhysicsStep
    Physics = 100,
    // Contacts
    ContactCalls = 100,
    // Tick
    ContainerTicks = 100,
    AudioMixer = 200,  // after the game's ticks, so what they ask of the mixer is heard this frame
                       // (the silent clock, then the groups and snapshots)
    // Tweens
    Tweens = 100,
    // Render
    Render = 100,
    // Hooks added without a place (tests, tools): after every engine hook of their stage.
    Unplaced = 1000,
};

inline constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The current world; there must be one.
    static World& Current();
    static bool HasCurrent();

    SceneManager& Scenes() { return scenes_; }
    ObjectTemplates& Templates() { return templates_; }

    // Creates an active, empty object in the scene (default: the scene being built, else the
    // active scene, else a new untitled scene).
    SceneObject& CreateObject(std::string name, Scene* scene = nullptr);
    // Builds a copy of a registered template named "<template>(Clone)". With a position the
    // copy's root is placed there; otherwise the template's own pose is kept.
    SceneObject* Instantiate(const ObjectTemplate& objectTemplate, Transform* parent = nullptr);
    SceneObject* Instantiate(const ObjectTemplate& objectTemplate, Vector3 position, Quaternion rotation,
                             Transform* parent = nullptr);

    // Deferred to the end of the frame; children go with their parent. Until then the object
    // exists but gets no more updates. Outside Step, FlushDestroyed runs the destruction.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    void FlushDestroyed();

    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Scene* scene : scenes_.ScenesWithObjects()) {
            for (const auto& object : scene->objects_) {
                if (object->IsDestroyed() || (!includeInactive && !object->ActiveInHierarchy())) continue;
                for (T* component : object->GetComponents<T>()) found.push_back(component);
            }
        }
        return found;
    }
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        auto found = FindObjectsOfType<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }

    // Runs fn as a scene build: objects and components made inside wake, enable and queue
    // their starts only when fn returns, all together, in execution order.
    void Build(const std::function<void()>& fn);
    bool IsBuilding() const { return buildDepth_ > 0; }

    // A per-world engine service (tweens, physics, rendering, audio...), made on first use as
    // T(World&) and destroyed with the world, after every object is destroyed.
    template <typename T>
    T& Service() {
        const std::type_index key(typeid(T));
        auto it = services_.find(key);
        if (it == services_.end()) {
            serviceOrder_.push_back(key);
            it = services_.emplace(key, std::make_shared<T>(*this)).first;
        }
        return *std::static_pointer_cast<T>(it->second);
    }
    template <typename T>
    T* FindService() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    using HookId = std::uint64_t;
    // The hook runs every frame at its stage, in its place there, until removed; it may add or
    // remove hooks (an added one first runs at the stage's next turn).
    HookId AddHook(FrameStage stage, HookOrder order, std::function<void()> hook);
    HookId AddHook(FrameStage stage, std::function<void()> hook) {
        return AddHook(stage, HookOrder::Unplaced, std::move(hook));
    }
    void RemoveHook(HookId id);

    // One frame (see the order above); never from inside a frame.
    void Step(float unscaledDeltaSeconds);
    bool InFrame() const { return inFrame_; }
    // Whether the frames to come are drawn (on by default): headless runs draw only the frames
    // they capture. Only the Render and Present stages depend on it, never the simulation.
    void SetDrawing(bool drawing) { drawing_ = drawing; }
    bool Drawing() const { return drawing_; }

    // Focus changes and quitting reach every live component (OnApplicationFocus / OnApplicationQuit).
    void SetFocus(bool focused);
    void SetPaused(bool paused);
    // Calls OnApplicationQuit on every component and marks the application as quitting.
    void NotifyQuit();

    // Internal to the scene layer.
    void OnComponentAttached(Component& component);
    void OnActiveChanged(SceneObject& object, bool wasActiveInHierarchy);
    void OnEnabledChanged(Component& component);
    // Steps one routine (only when `only` is given) or every routine of the component, guarded.
    void StepComponentRoutines(Component& component, RoutineState* only = nullptr);

private:
    friend class SceneManager;
    struct Hook {
        HookId id;
        FrameStage stage;
        HookOrder order;
        std::function<void()> fn;
    };
    enum class Pass { Update, FixedUpdate, LateUpdate };

    // Lists reused by every activation change, one set per nesting depth (a life call may switch
    // other objects), so that switching built objects on and off allocates nothing.
    struct ActivationLists {
        std::vector<SceneObject*> subtree;
        std::vector<Component*> components;
        std::vector<Ref<Component>> refs;
    };
    class ActivationListsLease;

    SceneObject& NewObject(std::string name, Scene& scene);
    SceneObject* InstantiatePlaced(const ObjectTemplate& objectTemplate, Transform* parent, const Vector3* position,
                                   const Quaternion* rotation);
    Scene& DefaultSceneForNewObjects();
    // Wakes, then enables, lists.components in execution order.
    void Activate(ActivationLists& lists);
    void Wake(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    void QueueStart(Component& component);
    void RunStarts();
    void RunPass(Pass pass);
    void RunRoutines();
    void RunHooks(FrameStage stage);
    void MergeAttached();
    void DestroyBatch(std::vector<std::shared_ptr<SceneObject>> objects, std::vector<std::shared_ptr<Component>> components);
    void DestroyEverything();
    // Moves the queued destroy requests (still live) into the lists.
    void TakeQueuedDestroys(std::vector<std::shared_ptr<SceneObject>>& objects,
                            std::vector<std::shared_ptr<Component>>& components);

    SceneManager scenes_;
    ObjectTemplates templates_;
    std::vector<Component*> ordered_;  // every attached live component, in execution order
    std::vector<Ref<Component>> attached_;  // attached since the last merge
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<SceneObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::vector<Hook> hooks_;  // by stage, then place, then age
    HookId nextHookId_ = 1;
    std::vector<Scene*> buildTargets_;
    int buildDepth_ = 0;
    std::vector<Ref<Component>> builtComponents_;
    std::vector<std::unique_ptr<ActivationLists>> activationLists_;
    std::size_t activationDepth_ = 0;
    double fixedAccumulator_ = 0.0;
    bool inFrame_ = false;
    bool drawing_ = true;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::vector<std::type_index> serviceOrder_;  // services are destroyed newest first
    World* previous_ = nullptr;
};

}  // namespace engine
