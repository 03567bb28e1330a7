#pragma once
// The replaceable back-end of the notifications service: the platform's local notifications,
// chosen by the module asset.

#include <cstdint>
#include <string>

#include "QV.Core/Modules/qv_module_base.h"
#include "engine/core/reflected.h"

namespace QV::Modules::Notifications {

class INotificationsModel : public QV::Core::IQVModel {
public:
    // Called once, when the service starts with this model.
    virtual void Initialize() = 0;
    virtual void RegisterForNotifications() = 0;
    // Schedules a notification `delay` whole seconds from now; the platform's id of it.
    virtual std::int32_t SendLocalNotification(std::int32_t delay, const std::string& title,
                                               const std::string& description) = 0;
    virtual void CancelLocalNotification(std::int32_t id) = 0;
    // Every notification this application scheduled.
    virtual void CancelAllLocalNotifications() = 0;
};

// The inert model: schedules nothing and answers the id 0.
class DefaultNotificationsModel : public engine::Reflected, public INotificationsModel {
public:
    static constexpr const char* kFullTypeName = "QV.Modules.Notifications.DefaultNotificationsModel";

    void Initialize() override {}
    void RegisterForNotifications() override {}
    std::int32_t SendLocalNotification(std::int32_t, const std::string&, const std::string&) override { return 0; }
    void CancelLocalNotification(std::int32_t) override {}
    void CancelAllLocalNotifications() override {}
};

}  // namespace QV::Modules::Notifications
