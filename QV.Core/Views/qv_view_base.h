#pragma once
// The life every framework and game component shares (QVView, QVNetworkingView):
//   wake    -> (playing) take the context root, then PreInit
//   start   -> (playing, not yet initialized) the root's container injects the view and runs
//              InitializeView: Init, register with the root, PostInit. An injection error is
//              logged with "ERROR Script: {0} | Game Object: {1}" and the view stays unregistered.
//   frames  -> OnUpdate / OnFixedUpdate / OnLateUpdate from the root while active and enabled
//   destroy -> unregister, drop every connection made with Listen, then OnDispatch
//              (OnDispatch only for a view that initialized, or outside play)
// A subclass overriding Awake, Start or OnDestroy calls the base version from its own.

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/signal.h"
#include "engine/di/injectable.h"
#include "engine/scene/component.h"

namespace QV::Core {

class QVContextRoot;

class QVViewBase : public engine::Component, public engine::Injectable {
public:
    // Marked for the container: runs once per view, after its members are injected.
    void InitializeView();
    // Completes the view (injection and initialization) before its own start step.
    void ExternalInject();
    bool IsInitialized() const { return isInitalized; }

    virtual void OnSpawned() {}
    virtual void OnDespawned() {}

    // Called by the context root's passes.
    virtual void _internalUpdate() { OnUpdate(); }
    virtual void _internalFixedUpdate() { OnFixedUpdate(); }
    virtual void _internalLateUpdate() { OnLateUpdate(); }

    void Inject(engine::Injector& injector) override;

protected:
    virtual void PreInit() {}
    virtual void PostInit() {}
    virtual void Init() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDispatch() {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Subscribes to a controller event for the life of this view: the connection is dropped
    // when the view is destroyed, whether or not it ever initialized.
    template <typename... Args, typename Handler>
    void Listen(engine::Signal<Args...>& signal, Handler&& handler) {
        connections_.push_back(signal.Connect(std::forward<Handler>(handler)));
    }

    QVContextRoot* ContextRoot() const;

    engine::Ref<QVContextRoot> contextRoot;
    bool isInitalized = false;

private:
    // Registration with the root's registry for this kind of view.
    virtual void RegisterWithRoot(QVContextRoot& root) = 0;
    virtual void UnregisterFromRoot(QVContextRoot& root) = 0;
    virtual bool IsRegisteredWith(const QVContextRoot& root) const = 0;
    // QVView runs PostInit inside InitializeView; the networked view at the end of its start.
    virtual bool PostInitAfterStart() const = 0;

    void TryInject();

    std::vector<engine::Connection> connections_;
};

}  // namespace QV::Core
