/*
 * Runs the frame and the life cycle of components. Creation and activation lead to Activate, which
 * wakes a batch, enables it and queues starts; Step then merges newly attached components into the
 * execution order, runs the queued starts and takes the passes, routines and hooks in a fixed
 * sequence before it flushes destroyed objects and processes scene changes. Callbacks can re-enter
 * almost any of this, so the code works on snapshots, holds Ref handles and tests state again
 * before each call.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "engine/core/application.h"
#include "engine/core/check.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/guard.h"

namespace engine {
namespace {

World* current = nullptr;

// Lower execution order runs first, and equal orders fall back to the instance id. Orders 0, -5, 0
// with ids 3, 9, 4 run as 9, 3, 4.
bool RunsBefore(const Component* a, const Component* b) {
    const int orderA = a->ExecutionOrder();
    const int orderB = b->ExecutionOrder();
    return orderA != orderB ? orderA < orderB : a->InstanceId() < b->InstanceId();
}

void CollectComponents(const std::vector<SceneObject*>& objects, std::vector<Component*>& out) {
    for (SceneObject* object : objects) {
        for (const auto& component : object->Components()) {
            if (!component->IsDestroyed()) out.push_back(component.get());
        }
    }
}

}  // namespace

// Borrows the activation lists of the current nesting depth, emptied, until it goes out of scope.
class World::ActivationListsLease {
public:
    // An Awake or OnEnable may trigger another activation while the outer one is still walking its
    // lists, so each depth has its own set. The sets sit behind unique_ptr, so growing the outer
    // vector does not move the one in use.
    explicit ActivationListsLease(World& world) : world_(world) {
        if (world.activationDepth_ == world.activationLists_.size()) {
            world.activationLists_.push_back(std::make_unique<ActivationLists>());
        }
        lists_ = world.activationLists_[world.activationDepth_++].get();
        lists_->subtree.clear();
        lists_->components.clear();
        lists_->refs.clear();
    }
    // The set stays in activationLists_, so the next activation at this depth reuses its capacity.
    ~ActivationListsLease() { --world_.activationDepth_; }
    ActivationListsLease(const ActivationListsLease&) = delete;
    ActivationListsLease& operator=(const ActivationListsLease&) = delete;
    ActivationLists& operator*() const { return *lists_; }
    ActivationLists* operator->() const { return lists_; }

private:
    World& world_;
    ActivationLists* lists_;
};

World::World() : scenes_(*this) {
    previous_ = current;
    current = this;
    Time::MutableState() = Time::State{};
    Application::MutableState() = Application::State{};
}

World::~World() {
    // Objects go first, while this World is still current and its services exist, because their
    // teardown callbacks may use both.
    DestroyEverything();
    for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_.erase(*it);
    hooks_.clear();
    // Worlds nest like a stack, so they must be destroyed in the reverse order of their creation.
    current = previous_;
}

World& World::Current() {
    if (!current) throw std::logic_error("no engine World exists");
    return *current;
}

bool World::HasCurrent() { return current != nullptr; }

Scene& World::DefaultSceneForNewObjects() {
    if (!buildTargets_.empty()) return *buildTargets_.back();
    if (Scene* active = scenes_.ActiveScene()) return *active;
    // With no build running and no active scene, the new scene also becomes the active one, so
    // later objects join it.
    return scenes_.CreateScene("Untitled");
}

SceneObject& World::NewObject(std::string name, Scene& scene) {
    auto object = std::make_shared<SceneObject>(std::move(name), &scene);
    // The scene's list holds the shared pointer that keeps the object alive after this function
    // returns.
    scene.objects_.push_back(object);
    return *object;
}

SceneObject& World::CreateObject(std::string name, Scene* scene) {
    return NewObject(std::move(name), scene ? *scene : DefaultSceneForNewObjects());
}

SceneObject* World::Instantiate(const ObjectTemplate& objectTemplate, Transform* parent) {
    return InstantiatePlaced(objectTemplate, parent, nullptr, nullptr);
}

SceneObject* World::Instantiate(const ObjectTemplate& objectTemplate, Vector3 position, Quaternion rotation,
                                Transform* parent) {
    return InstantiatePlaced(objectTemplate, parent, &position, &rotation);
}

// A null position or rotation leaves what the template's builder set. Everything runs inside
// Build, so no component wakes before the copy is parented and placed.
SceneObject* World::InstantiatePlaced(const ObjectTemplate& objectTemplate, Transform* parent, const Vector3* position,
                                      const Quaternion* rotation) {
    const TemplateBuilder* builder = templates_.Find(objectTemplate.name);
    if (!builder) {
        Log::Error("The object template '" + objectTemplate.name + "' is not registered");
        return nullptr;
    }
    SceneObject* copy = nullptr;
    const TemplateBuilder build = *builder;  // the builder may register templates
    Build([&] {
        copy = &CreateObject(objectTemplate.name + "(Clone)", parent ? parent->Owner().GetScene() : nullptr);
        build(*copy);
        // Keeps the local values the builder chose. Position and rotation are world values, so
        // they have to be applied after the parent is known.
        if (parent) copy->GetTransform().SetParent(parent, false);
        if (position) copy->GetTransform().SetPosition(*position);
        if (rotation) copy->GetTransform().SetRotation(*rotation);
    });
    return copy;
}

void World::Build(const std::function<void()>& fn) {
    ++buildDepth_;
    try {
        fn();
    } catch (...) {
        --buildDepth_;
        throw;
    }
    // Only the outermost build wakes components. A scene load raises the depth to 1 and an
    // Instantiate in its builder to 2; on leaving, the Instantiate sees 1 and leaves its
    // components to the load.
    if (--buildDepth_ > 0) return;
    ActivationListsLease lists(*this);
    for (auto& ref : builtComponents_) {
        if (Component* component = ref.Get()) lists->components.push_back(component);
    }
    // Cleared before activation, because an Awake may start another build that fills the list
    // again.
    builtComponents_.clear();
    Activate(*lists);
}

void World::Activate(ActivationLists& lists) {
    // Instance ids make the order total, so the (allocation-free) sort is stable.
    std::sort(lists.components.begin(), lists.components.end(), RunsBefore);
    // The callbacks below may destroy components of this batch, so both loops go through refs and
    // skip those that no longer resolve.
    auto& refs = lists.refs;
    refs.assign(lists.components.begin(), lists.components.end());
    for (auto& ref : refs) {
        Component* component = ref.Get();
        // An earlier Awake may have deactivated this object, or a nested activation may have woken
        // the component already. Disabled components are woken too; only OnEnable waits for the
        // enabled flag.
        if (component && !component->awoken_ && component->GetSceneObject().ActiveInHierarchy()) Wake(*component);
    }
    // A second loop, so that the whole batch has had its Awake calls before the first OnEnable
    // here runs.
    for (auto& ref : refs) {
        Component* component = ref.Get();
        if (component && component->awoken_ && component->IsActiveAndEnabled() && !component->enableCalled_) {
            Enable(*component);
        }
    }
}

void World::Wake(Component& component) {
    // Set before the call, so a nested activation does not wake the component again, and an Awake
    // that fails is not repeated.
    component.awoken_ = true;
    CallGuarded(&component.GetSceneObject(), [&] { component.Awake(); });
}

void World::Enable(Component& component) {
    component.enableCalled_ = true;
    CallGuarded(&component.GetSceneObject(), [&] { component.OnEnable(); });
    QueueStart(component);
}

void World::Disable(Component& component) {
    // Pairs each OnDisable with an earlier OnEnable; a component that was never enabled hears
    // nothing.
    if (!component.enableCalled_) return;
    component.enableCalled_ = false;
    CallGuarded(&component.GetSceneObject(), [&] { component.OnDisable(); });
}

void World::QueueStart(Component& component) {
    // Start runs once in a component's life, so enabling it again after that queues nothing.
    if (component.started_ || component.startQueued_) return;
    component.startQueued_ = true;
    startQueue_.emplace_back(&component);
}

void World::OnComponentAttached(Component& component) {
    // Recorded even when the object is inactive or being built, since this list is how a component
    // reaches the execution order.
    attached_.emplace_back(&component);
    if (buildDepth_ > 0) {
        builtComponents_.emplace_back(&component);
        return;
    }
    if (!component.GetSceneObject().ActiveInHierarchy()) return;
    ActivationListsLease lists(*this);
    lists->components.push_back(&component);
    Activate(*lists);
}

void World::OnActiveChanged(SceneObject& object, bool wasActiveInHierarchy) {
    if (buildDepth_ > 0) {
        // Objects made in this build are woken when it ends; others must wake now.
        if (!object.ActiveInHierarchy()) return;
    }
    ActivationListsLease lists(*this);
    object.CollectSubtree(lists->subtree);
    if (object.ActiveInHierarchy()) {
        if (buildDepth_ > 0) return;
        CollectComponents(lists->subtree, lists->components);
        Activate(*lists);
        return;
    }
    if (!wasActiveInHierarchy) return;
    CollectComponents(lists->subtree, lists->components);
    auto& refs = lists->refs;
    refs.assign(lists->components.begin(), lists->components.end());
    for (auto& ref : refs) {
        if (Component* component = ref.Get()) {
            Disable(*component);
            // Deactivating the object ends its routines, whereas disabling just the component, in
            // OnEnabledChanged, leaves them running.
            component->StopAllRoutines();
        }
    }
}

void World::OnEnabledChanged(Component& component) {
    // A component that has not woken needs nothing here, as Activate reads its enabled flag when
    // its turn comes.
    if (buildDepth_ > 0 || !component.awoken_ || !component.GetSceneObject().ActiveInHierarchy()) return;
    if (component.Enabled()) Enable(component);
    else Disable(component);
}

void World::MergeAttached() {
    // Sorted apart and merged once: one sorted insert each is quadratic for a screen of thousands
    // of rows. Instance ids make the order total, so no equals need keeping in order.
    const auto merged = static_cast<std::ptrdiff_t>(ordered_.size());
    for (auto& ref : attached_) {
        if (Component* component = ref.Get()) ordered_.push_back(component);
    }
    attached_.clear();
    // The boundary is kept as an index because the appends above may reallocate the vector. With
    // 1000 ordered components and 3 new ones, only the 3 are sorted before the merge.
    std::sort(ordered_.begin() + merged, ordered_.end(), RunsBefore);
    std::inplace_merge(ordered_.begin(), ordered_.begin() + merged, ordered_.end(), RunsBefore);
}

void World::RunStarts() {
    std::vector<Ref<Component>> queue;
    // Starts queued by a Start callback go into the emptied member list and so wait for the next
    // frame.
    queue.swap(startQueue_);
    std::stable_sort(queue.begin(), queue.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
        // Refs to destroyed components sort last, and two of them compare as equal, which keeps
        // the ordering valid for the sort.
        if (!a.Get() || !b.Get()) return a.Get() != nullptr && b.Get() == nullptr;
        return RunsBefore(a.Get(), b.Get());
    });
    for (auto& ref : queue) {
        Component* component = ref.Get();
        if (!component) continue;
        // Cleared even if the start is skipped below, so a component that is inactive now can be
        // queued again when it is next enabled.
        component->startQueued_ = false;
        if (component->started_ || !component->IsActiveAndEnabled() || component->IsDestroyPending()) continue;
        component->started_ = true;
        CallGuarded(&component->GetSceneObject(), [&] { component->Start(); });
    }
}

void World::RunPass(Pass pass) {
    // The length is read once, so components appended during the pass are not visited by it.
    const size_t count = ordered_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = ordered_[i];
        // A component attached during Update is merged and started in the next Step and gets its
        // first Update there.
        if (component->IsDestroyed() || !component->started_ || !component->IsActiveAndEnabled() ||
            component->IsDestroyPending()) {
            continue;
        }
        CallGuarded(&component->GetSceneObject(), [&] {
            switch (pass) {
                case Pass::Update: component->Update(); break;
                case Pass::FixedUpdate: component->FixedUpdate(); break;
                case Pass::LateUpdate: component->LateUpdate(); break;
            }
        });
    }
}

void World::StepComponentRoutines(Component& component, RoutineState* only) {
    // Stepping a routine may start or stop others on the same component. The copy keeps the loop
    // valid and the shared pointers keep each state alive through its step.
    std::vector<std::shared_ptr<RoutineState>> states = component.routines_;
    for (auto& state : states) {
        if ((only && state.get() != only) || state->stopped || state->routine.Done()) continue;
        state->running = true;
        const bool ok = CallGuarded(&component.GetSceneObject(), [&] { state->routine.Step(); });
        state->running = false;
        if (!ok) state->stopped = true;
        // A failure can surface in two ways, as a failed guarded call or as an error stored in the
        // routine, and either one stops it.
        if (auto error = state->routine.Error()) {
            LogEscapedException(error, &component.GetSceneObject());
            state->stopped = true;
        }
    }
    component.PruneRoutines();
}

void World::RunRoutines() {
    std::vector<Ref<Component>> owners;
    for (Component* component : ordered_) {
        if (!component->routines_.empty()) owners.emplace_back(component);
    }
    // Components attached during this frame are not in ordered_ yet but may already have started
    // routines.
    for (auto& ref : attached_) {
        if (ref && !ref->routines_.empty()) owners.push_back(ref);
    }
    for (auto& ref : owners) {
        Component* component = ref.Get();
        // The enabled flag is not consulted, so routines go on while their component is disabled
        // on an active object.
        if (component && component->GetSceneObject().ActiveInHierarchy() && !component->IsDestroyPending()) {
            StepComponentRoutines(*component);
        }
    }
}

World::HookId World::AddHook(FrameStage stage, HookOrder order, std::function<void()> hook) {
    const auto runsAfter = [stage, order](const Hook& other) {
        return std::pair(stage, order) < std::pair(other.stage, other.order);
    };
    // Inserted before the first hook that sorts later, so hooks with equal stage and order run in
    // the order they were added.
    hooks_.insert(std::find_if(hooks_.begin(), hooks_.end(), runsAfter), {nextHookId_, stage, order, std::move(hook)});
    return nextHookId_++;
}

void World::RemoveHook(HookId id) {
    std::erase_if(hooks_, [id](const Hook& hook) { return hook.id == id; });
}

void World::RunHooks(FrameStage stage) {
    std::vector<HookId> ids;
    for (const Hook& hook : hooks_) {
        if (hook.stage == stage) ids.push_back(hook.id);
    }
    // Works from ids taken beforehand: a hook removed by an earlier one is skipped, and one added
    // meanwhile waits for the stage's next run.
    for (HookId id : ids) {
        auto it = std::find_if(hooks_.begin(), hooks_.end(), [id](const Hook& hook) { return hook.id == id; });
        if (it == hooks_.end()) continue;
        const std::function<void()> fn = it->fn;  // the hook may add or remove hooks
        CallGuarded(nullptr, fn);
    }
}

void World::Step(float unscaledDeltaSeconds) {
    if (!ZARVO_CHECK(!inFrame_, "World::Step inside a frame")) return;
    inFrame_ = true;
    Time::State& time = Time::MutableState();
    time.inFrame = true;
    // A negative delta counts as zero, so time does not run backwards through it.
    const float unscaled = std::max(0.0f, unscaledDeltaSeconds);
    time.unscaledDeltaTime = unscaled;
    time.unscaledTime += unscaled;
    // After a long stall game time advances by at most kMaximumDeltaTime times timeScale, which
    // also bounds the fixed steps to catch up on. The unscaled clock takes the full delta.
    time.deltaTime = std::min(unscaled, kMaximumDeltaTime) * time.timeScale;
    time.time += time.deltaTime;

    // Comes before the starts and passes, so that components attached since the last merge take
    // part in this frame.
    MergeAttached();
    RunStarts();
    RunHooks(FrameStage::Input);

    fixedAccumulator_ += time.deltaTime;
    // With a fixed step of 0.02 and 0.05 accumulated, two steps run and 0.01 carries over. The
    // small tolerance lets a step run when rounding leaves the sum just short. The fixed step must
    // be above zero for the loop to end.
    while (fixedAccumulator_ + 1e-6 >= time.fixedDeltaTime) {
        fixedAccumulator_ -= time.fixedDeltaTime;
        time.inFixedStep = true;
        RunPass(Pass::FixedUpdate);
        RunHooks(FrameStage::PhysicsStep);
        RunHooks(FrameStage::Contacts);
        time.inFixedStep = false;
    }

    RunHooks(FrameStage::Tick);
    RunPass(Pass::Update);
    RunRoutines();
    RunHooks(FrameStage::Tweens);
    RunPass(Pass::LateUpdate);
    FlushDestroyed();
    // Scene changes wait until the passes are over, so queued loads and unloads do not alter the
    // component order under a running pass.
    scenes_.ProcessPending();
    scenes_.AdvanceOperations();
    // With drawing off, the frame does everything except the Render and Present hooks.
    if (drawing_) {
        RunHooks(FrameStage::Render);
        RunHooks(FrameStage::Present);
    }
    ++time.frameCount;
    time.inFrame = false;
    inFrame_ = false;
}

void World::SetFocus(bool focused) {
    Application::MutableState().focused = focused;
    for (Component* component : std::vector<Component*>(ordered_)) {
        // Unlike the frame passes, this does not ask for started_, so a component can hear of a
        // focus change before its Start.
        if (!component->IsDestroyed() && component->IsActiveAndEnabled()) {
            CallGuarded(&component->GetSceneObject(), [&] { component->OnApplicationFocus(focused); });
        }
    }
}

// Only notifies components; no pause state is stored here and Step does not change its behaviour.
void World::SetPaused(bool paused) {
    for (Component* component : std::vector<Component*>(ordered_)) {
        if (!component->IsDestroyed() && component->IsActiveAndEnabled()) {
            CallGuarded(&component->GetSceneObject(), [&] { component->OnApplicationPause(paused); });
        }
    }
}

void World::NotifyQuit() {
    // Brings in components attached since the last merge, which would otherwise miss the quit
    // call.
    MergeAttached();
    for (Component* component : std::vector<Component*>(ordered_)) {
        if (!component->IsDestroyed() && component->IsActiveAndEnabled()) {
            CallGuarded(&component->GetSceneObject(), [&] { component->OnApplicationQuit(); });
        }
    }
    // Raised after the handlers have run, not before them.
    Application::MutableState().quitting = true;
}

}  // namespace engine
