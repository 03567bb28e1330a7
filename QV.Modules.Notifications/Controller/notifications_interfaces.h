#pragma once
// What the notifications service offers: the configured delays (INotificationsData) and
// scheduling and cancelling (INotificationsCommand). A notification is named by its key; the
// module asset gives its delay. The service keeps no record of the ids it hands out.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "QV.Modules.Notifications/Types/qv_notification.h"

namespace QV::Modules::Notifications {

struct NotificationsModule;

class INotificationsData {
public:
    virtual ~INotificationsData() = default;
    // The loaded module asset; nullptr when it is missing from the resources.
    virtual std::shared_ptr<const NotificationsModule> Module() const = 0;
    // The delay of the first entry named like the key; zero without one (or without an asset).
    virtual std::chrono::seconds GetDelay(const QVNotification& notification) const = 0;
};

class INotificationsCommand {
public:
    virtual ~INotificationsCommand() = default;
    virtual void RegisterForNotifications() = 0;
    // Schedules the entry's notification after its delay with these texts (shown as they are,
    // never read as a format); the platform's id, or -1 when no entry is named like the key.
    virtual std::int32_t SendLocalNotification(const QVNotification& notification, const std::string& title,
                                               const std::string& description) = 0;
    // The same with a delay of the caller's in place of the entry's (a notice due at a known
    // moment); a negative delay counts as 0.
    virtual std::int32_t SendLocalNotification(const QVNotification& notification, std::chrono::seconds delay,
                                               const std::string& title, const std::string& description) = 0;
    virtual void CancelLocalNotification(std::int32_t id) = 0;
    virtual void CancelAllLocalNotifications() = 0;
};

}  // namespace QV::Modules::Notifications
