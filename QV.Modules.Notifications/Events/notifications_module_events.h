#pragma once
// The notifications module's designer actions: "Register" and "Cancel All", without parameters.

#include <memory>

#include "QV.Core/Actions/qv_module_events_base.h"
#include "QV.Modules.Notifications/Controller/notifications_interfaces.h"

namespace QV::Modules::Notifications {

class NotificationsModuleEvents final : public QV::Core::QVModuleEventsBase {
public:
    static constexpr const char* kFullTypeName = "QV.Modules.Notifications.NotificationsModuleEvents";

    NotificationsModuleEvents();
    void Inject(engine::Injector& in) override;

    std::shared_ptr<INotificationsCommand> NotificationsCommand;
};

}  // namespace QV::Modules::Notifications
