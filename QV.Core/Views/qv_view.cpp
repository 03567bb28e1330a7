/*
 * Keeps a view's membership in the root's QVViews. The base class decides when each call is made,
 * asking IsRegisteredWith before adding or removing.
 */
#include "QV.Core/Views/qv_view.h"

#include "QV.Core/Root/qv_context_root.h"

namespace QV::Core {

void QVView::RegisterWithRoot(QVContextRoot& root) { root.QVViews.Add(this); }
void QVView::UnregisterFromRoot(QVContextRoot& root) { root.QVViews.Remove(this); }
bool QVView::IsRegisteredWith(const QVContextRoot& root) const { return root.QVViews.Contains(this); }

}  // namespace QV::Core
