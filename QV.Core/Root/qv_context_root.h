#pragma once
// The composition root: one component in the start scene that owns the injection container,
// runs the configured binding set-ups when it wakes, applies frame pacing, creates the game's
// initialization script when it starts, and calls the registered views every frame.
// It wakes and starts before every other component.

#include <memory>
#include <string>
#include <vector>

#include "QV.Core/Root/view_registry.h"
#include "QV.Core/Setup/qv_binding_setup_container.h"
#include "QV.Core/Values/qv_script_asset.h"
#include "QV.Core/Views/qv_networking_view.h"
#include "QV.Core/Views/qv_view.h"
#include "engine/di/container.h"
#include "engine/scene/component.h"
#include "engine/scene/object_templates.h"
#include "engine/scene/world.h"

namespace QV::Core {

enum class VSyncSettings { None = 0, VBlank = 1, SecondVBlank = 2 };
enum class SleepTimeoutSettings { System = 0, NeverSleep = 1, Seconds = 2 };

class QVContextRoot : public engine::Component {
public:
    static constexpr const char* kFullTypeName = "QV.Core.Root.QVContextRoot";

    // Designer-set values (the start scene's).
    bool IsDebug = false;
    std::vector<QVBindingSetupContainer> BindingsSetup;
    VSyncSettings vSync = VSyncSettings::None;
    int targetFrameRate = -1;
    SleepTimeoutSettings sleepTimeoutSettings = SleepTimeoutSettings::Seconds;
    int sleepTimeoutSeconds = 0;
    QVScriptAsset initializationScript;
    std::vector<engine::ObjectTemplate> debugObjects;

    // Registries of initialized views, in registration order.
    ViewRegistry<QVView> QVViews;
    ViewRegistry<QVNetworkingView> QVNetworkingViews;

    ~QVContextRoot() override;

    // The root of the loaded scenes, created (surviving scene loads) when there is none;
    // nullptr once the application is quitting. Re-entrant on the main thread.
    static QVContextRoot* Instance();
    // The root of the loaded scenes when there is one; never creates one.
    static QVContextRoot* Existing();

    // The one container, created on first use.
    engine::Container& Container();

    void SetupContainers();
    void SetupFrameworkBindings();
    void Init();
    void LoadDebug();

    int ExecutionOrder() const override { return -10000; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    std::unique_ptr<engine::Container> container_;
    engine::World::HookId tickHook_ = 0;
};

}  // namespace QV::Core
