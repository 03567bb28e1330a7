/*
 * Finds or creates the single context root of the current world and drives start-up and the
 * per-frame view calls from it. Awake prepares the container and installs the configured bindings;
 * Start then applies the pacing settings, places debug objects and runs the initialization script,
 * which can therefore rely on those bindings. The static accessors share a per-world record
 * holding the cached root, a lock and the quitting flag. Once that flag is set they answer
 * nullptr.
 */
#include "QV.Core/Root/qv_context_root.h"

#include <mutex>
#include <typeinfo>

#include "QV.Core/Debug/qv_debug.h"
#include "QV.Core/Reflection/qv_type_utils.h"
#include "QV.Core/Root/qv_mono_helper.h"
#include "QV.Core/Setup/qv_bindings_setup.h"
#include "engine/core/application.h"
#include "engine/scene/guard.h"
#include "engine/types/type_registry.h"

namespace QV::Core {
namespace {

// The accessor's static state, kept per world so that every run (and every test) starts clean.
struct RootStatics {
    explicit RootStatics(engine::World&) {}
    // Set by OnApplicationQuit so that late callers during shutdown do not create a new root.
    bool applicationIsQuitting = false;
    std::recursive_mutex lock;  // logging inside Instance reads the debug flag through Instance
    engine::Ref<QVContextRoot> instance;
};

// One view failing does not keep the others from their call.
template <typename View>
void Dispatch(ViewRegistry<View>& registry, void (QVViewBase::*step)()) {
    // The guard sits inside the pass: an exception leaving the callback would skip the registry's
    // passDepth_ decrement, and removed slots would then no longer be compacted.
    registry.ForEachRunnable([step](View& view) { engine::CallGuarded(&view.GetSceneObject(), [&] { (view.*step)(); }); });
}

RootStatics* Statics() {
    return engine::World::HasCurrent() ? &engine::World::Current().Service<RootStatics>() : nullptr;
}

}  // namespace

QVContextRoot::~QVContextRoot() = default;

QVContextRoot* QVContextRoot::Existing() {
    RootStatics* statics = Statics();
    if (!statics || statics->applicationIsQuitting) return nullptr;
    std::lock_guard guard(statics->lock);
    // The scenes are searched only while no live root is cached; a root that has been destroyed
    // leads to a new search.
    if (!statics->instance) {
        engine::World& world = engine::World::Current();
        const auto roots = world.FindObjectsOfType<QVContextRoot>();
        statics->instance = roots.empty() ? nullptr : roots.front();
        // The first root found is cached before the error is logged, because logging comes back
        // through Instance and must find it set.
        if (roots.size() > 1) {
            QVDebug::LogError(
                "[QV] - [Core] - Something went really wrong  - there should never be more than 1 singleton! "
                "Reopening the scene might fix it.");
        }
    }
    return statics->instance.Get();
}

QVContextRoot* QVContextRoot::Instance() {
    if (QVContextRoot* existing = Existing()) return existing;
    RootStatics* statics = Statics();
    if (!statics || statics->applicationIsQuitting) return nullptr;
    std::lock_guard guard(statics->lock);
    // Existing has released the lock by now, so the cache is tested again before a root is
    // created.
    if (!statics->instance) {
        engine::SceneObject& singleton = engine::World::Current().CreateObject("");
        statics->instance = singleton.AddComponent<QVContextRoot>();
        singleton.SetName(std::string("(QVSingleton) ") + kFullTypeName);
        engine::World::Current().Scenes().DontDestroyOnLoad(singleton);
        // Logged only after the cache is filled, so the nested Instance call returns this root
        // instead of creating a second one.
        QVDebug::Log(std::string("[QV] - [Core] - An instance of ") + kFullTypeName +
                     " is needed in the scene, so '" + singleton.Name() +
                     " (SceneObject)' was created with DontDestroyOnLoad.");
    }
    return statics->instance.Get();
}

engine::Container& QVContextRoot::Container() {
    if (!container_) {
        container_ = std::make_unique<engine::Container>();
        // The hook captures this root, which is why OnDestroy has to remove it. Registering it
        // together with the container keeps it to one tick hook per root.
        tickHook_ = engine::World::Current().AddHook(engine::FrameStage::Tick, engine::HookOrder::ContainerTicks, [this] { container_->Tick(); });
    }
    return *container_;
}

void QVContextRoot::Awake() { SetupContainers(); }

void QVContextRoot::Start() { Init(); }

void QVContextRoot::SetupContainers() {
    engine::World& world = engine::World::Current();
    engine::SceneObject& helper = world.CreateObject("[QV] Mono Helper", GetSceneObject().GetScene());
    helper.GetTransform().SetParent(&GetTransform(), false);
    helper.AddComponent<QVMonoHelper>();

    // LoadDebug later moves its copies into the active scene, so this choice also decides where
    // they end up.
    if (engine::Scene* first = world.Scenes().GetSceneAt(0); first && first->IsValid() && first->IsLoaded()) {
        world.Scenes().SetActiveScene(first);
    }
    engine::Container& container = Container();
    // Both extensions go in before the bindings, so each set-up installs into a container that
    // already has them.
    container.AddExtension(engine::kCommandDispatchExtension);
    container.AddExtension(engine::kEngineObjectBindingExtension);
    SetupFrameworkBindings();
    QVDebug::Log("[QV] - [Core] - Setup Bindings");
}

void QVContextRoot::SetupFrameworkBindings() {
    for (const auto& record : BindingsSetup) {
        const engine::TypeInfo* type = QVTypeUtils::GetType(record.BindingSetupTypeName);
        // A record whose name is unknown, or whose type is no binding set-up, is skipped without a
        // message and the remaining records still run. Installation follows list order.
        if (!type) continue;
        auto setup = std::dynamic_pointer_cast<engine::IBindingsSetup>(type->create());
        if (!setup) continue;
        Container().Install(*setup);
    }
}

void QVContextRoot::Init() {
    // The enum's number is the count itself: SecondVBlank passes 2. The target frame rate is
    // applied only when vSync is None.
    engine::Application::SetVSyncCount(static_cast<int>(vSync));
    if (vSync == VSyncSettings::None) engine::Application::SetTargetFrameRate(targetFrameRate);
    switch (sleepTimeoutSettings) {
        case SleepTimeoutSettings::System: engine::Application::SetSleepTimeout(engine::kSleepTimeoutSystemSetting); break;
        case SleepTimeoutSettings::NeverSleep: engine::Application::SetSleepTimeout(engine::kSleepTimeoutNeverSleep); break;
        case SleepTimeoutSettings::Seconds: engine::Application::SetSleepTimeout(sleepTimeoutSeconds); break;
    }
    // Debug objects are placed before the initialization script runs, so they already exist when
    // Initialize is called.
    LoadDebug();
    if (const engine::TypeInfo* scriptType = initializationScript.ScriptType()) {
        auto script = std::dynamic_pointer_cast<IQVInitializationSetup>(scriptType->create());
        // Unlike a binding record, a script of the wrong type stops initialization with
        // std::bad_cast; a script that names no registered type is simply passed over.
        if (!script) throw std::bad_cast();
        // Bound before Initialize, so the script can already be resolved from the container while
        // it runs.
        Container().Bind<IQVInitializationSetup>().FromInstance(script);
        script->Initialize(IsDebug);
    }
    QVDebug::Log("[QV] - [Core] - Initialization Done");
}

void QVContextRoot::LoadDebug() {
    if (!IsDebug) return;
    engine::World& world = engine::World::Current();
    for (const auto& debugObject : debugObjects) {
        if (debugObject.IsNone()) continue;
        engine::SceneObject* copy = world.Instantiate(debugObject);
        if (copy && world.Scenes().ActiveScene()) world.Scenes().MoveObjectToScene(*copy, *world.Scenes().ActiveScene());
    }
}

void QVContextRoot::Update() {
    // The pass over QVViews finishes before the networking views begin; FixedUpdate and LateUpdate
    // keep the same order.
    Dispatch(QVViews, &QVViewBase::_internalUpdate);
    Dispatch(QVNetworkingViews, &QVViewBase::_internalUpdate);
}

void QVContextRoot::FixedUpdate() {
    Dispatch(QVViews, &QVViewBase::_internalFixedUpdate);
    Dispatch(QVNetworkingViews, &QVViewBase::_internalFixedUpdate);
}

void QVContextRoot::LateUpdate() {
    Dispatch(QVViews, &QVViewBase::_internalLateUpdate);
    Dispatch(QVNetworkingViews, &QVViewBase::_internalLateUpdate);
}

void QVContextRoot::OnApplicationQuit() {
    if (RootStatics* statics = Statics()) statics->applicationIsQuitting = true;
}

void QVContextRoot::OnDestroy() {
    // A hook id of 0 means Container was never used, and the world may already be gone at this
    // point.
    if (tickHook_ != 0 && engine::World::HasCurrent()) engine::World::Current().RemoveHook(tickHook_);
    tickHook_ = 0;
}

}  // namespace QV::Core
