#pragma once
// The notifications module's binding set-up: INotificationsData and INotificationsCommand to
// one NotificationsController (the module has no listener side).

#include "QV.Core/Setup/qv_bindings_setup.h"
#include "engine/core/reflected.h"

namespace QV::Modules::Notifications {

class QVNotificationsModuleBindingsSetup final : public engine::Reflected, public QV::Core::IQVBindingsSetup {
public:
    static constexpr const char* kFullTypeName = "QV.Modules.Notifications.QVNotificationsModuleBindingsSetup";

    void SetupBindings(engine::Container& container) override;
};

}  // namespace QV::Modules::Notifications
