/*
 * Lets the three frame callbacks through only for a local, initialized view. The condition is read
 * on each call, so SetLocalPlayer takes effect at the next one.
 */
#include "QV.Core/Views/qv_networking_view.h"

#include "QV.Core/Root/qv_context_root.h"

namespace QV::Core {

void QVNetworkingView::_internalUpdate() {
    if (RunsFrames()) OnUpdate();
}
void QVNetworkingView::_internalFixedUpdate() {
    if (RunsFrames()) OnFixedUpdate();
}
void QVNetworkingView::_internalLateUpdate() {
    if (RunsFrames()) OnLateUpdate();
}

// Registering, unregistering and the membership check must all use the same list.
void QVNetworkingView::RegisterWithRoot(QVContextRoot& root) { root.QVNetworkingViews.Add(this); }
void QVNetworkingView::UnregisterFromRoot(QVContextRoot& root) { root.QVNetworkingViews.Remove(this); }
bool QVNetworkingView::IsRegisteredWith(const QVContextRoot& root) const {
    return root.QVNetworkingViews.Contains(this);
}

}  // namespace QV::Core
