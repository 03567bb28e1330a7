#pragma once
// Base of every own scene component: registers in the context root's QVViews.

#include "QV.Core/Views/qv_view_base.h"

namespace QV::Core {

class QVView : public QVViewBase {
private:
    void RegisterWithRoot(QVContextRoot& root) override;
    void UnregisterFromRoot(QVContextRoot& root) override;
    bool IsRegisteredWith(const QVContextRoot& root) const override;
    bool PostInitAfterStart() const override { return false; }
};

}  // namespace QV::Core
