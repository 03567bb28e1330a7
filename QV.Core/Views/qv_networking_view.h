#pragma once
// The networked variant of QVView (the game defines none): it registers in QVNetworkingViews,
// runs PostInit at the end of its start step, and gets frame calls only while it belongs to
// the local player and is initialized. Without networking every view is the local player's.

#include "QV.Core/Views/qv_view_base.h"

namespace QV::Core {

class QVNetworkingView : public QVViewBase {
public:
    bool IsLocalPlayer() const { return isLocalPlayer; }
    void SetLocalPlayer(bool local) { isLocalPlayer = local; }

    void _internalUpdate() override;
    void _internalFixedUpdate() override;
    void _internalLateUpdate() override;

private:
    void RegisterWithRoot(QVContextRoot& root) override;
    void UnregisterFromRoot(QVContextRoot& root) override;
    bool IsRegisteredWith(const QVContextRoot& root) const override;
    bool PostInitAfterStart() const override { return true; }
    bool RunsFrames() const { return isLocalPlayer && isInitalized; }

    bool isLocalPlayer = true;
};

}  // namespace QV::Core
