/*
 * Drives a view from waking to destruction. Start and ExternalInject both lead through TryInject
 * to the root's container, whose injection calls Inject, and that queues InitializeView until the
 * members are filled. isInitalized lets the two entry points coexist: once one has completed the
 * view, the other returns early.
 */
#include "QV.Core/Views/qv_view_base.h"

#include "QV.Core/Debug/qv_debug.h"
#include "QV.Core/Errors/null_reference_error.h"
#include "QV.Core/Root/qv_context_root.h"
#include "engine/core/application.h"
#include "engine/scene/scene_object.h"
#include "engine/types/type_registry.h"

namespace QV::Core {

QVContextRoot* QVViewBase::ContextRoot() const { return contextRoot.Get(); }

void QVViewBase::Awake() {
    if (engine::Application::IsPlaying()) {
        isInitalized = false;
        contextRoot = QVContextRoot::Instance();
    }
    PreInit();
}

void QVViewBase::Start() {
    if (isInitalized || !engine::Application::IsPlaying()) return;
    TryInject();
    if (PostInitAfterStart()) PostInit();
}

void QVViewBase::ExternalInject() {
    if (isInitalized || !engine::Application::IsPlaying()) return;
    TryInject();
}

void QVViewBase::TryInject() {
    // Exceptions end here, so one view that cannot be injected does not stop its caller. If the
    // failure came before InitializeView set isInitalized, a later ExternalInject can try again.
    try {
        QVContextRoot* root = ContextRoot();
        if (!root) throw NullReferenceError("There is no context root to inject this view");
        root->Container().Inject(*this);
    } catch (const std::exception& error) {
        QVDebug::LogException(error);
        QVDebug::LogWarningFormat("ERROR Script: {0} | Game Object: {1}",
                                  engine::TypeRegistry::Instance().ClassName(*this), GetSceneObject().Name());
    }
}

void QVViewBase::Inject(engine::Injector& injector) {
    injector.PostInject([this] { InitializeView(); });
}

void QVViewBase::InitializeView() {
    if (isInitalized) return;
    Init();
    // Registering after Init means that a view whose Init throws is never handed to the root's
    // passes.
    if (QVContextRoot* root = ContextRoot(); root && !IsRegisteredWith(*root)) RegisterWithRoot(*root);
    // Set before PostInit, so PostInit already sees an initialized view, and OnDestroy still
    // unregisters the view if PostInit throws.
    isInitalized = true;
    if (!PostInitAfterStart()) PostInit();
}

void QVViewBase::OnDestroy() {
    // Subscriptions end with the view even when it never initialized (its Init may have failed
    // after subscribing), so no event reaches a destroyed view.
    connections_.clear();
    if (engine::Application::IsPlaying()) {
        if (!isInitalized) return;
        // A null root skips only the unregistering; OnDispatch still follows.
        if (QVContextRoot* root = ContextRoot(); root && IsRegisteredWith(*root)) UnregisterFromRoot(*root);
    }
    OnDispatch();
}

}  // namespace QV::Core
