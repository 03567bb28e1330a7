/*
 * Adds two designer actions that forward to the notifications command; they read
 * NotificationsCommand when run, so they can be added before Inject fills it.
 */
#include "QV.Modules.Notifications/Events/notifications_module_events.h"

#include "engine/di/container.h"

namespace QV::Modules::Notifications {

NotificationsModuleEvents::NotificationsModuleEvents() {
    AddAction("Register", [this] { NotificationsCommand->RegisterForNotifications(); });
    AddAction("Cancel All", [this] { NotificationsCommand->CancelAllLocalNotifications(); });
}

void NotificationsModuleEvents::Inject(engine::Injector& in) { in.Member(NotificationsCommand); }

}  // namespace QV::Modules::Notifications
