#pragma once
// The notifications model over the native layer's local notifications (on the desktop, the
// in-process scheduler that posts through the desktop notification service).

#include "QV.Modules.Notifications/Model/i_notifications_model.h"
#include "engine/core/reflected.h"

namespace MX::Scripts::Models::Android {

class NotificationsModel_Android final : public engine::Reflected, public QV::Modules::Notifications::INotificationsModel {
public:
    static constexpr const char* kFullTypeName = "MX.Scripts.Models.Android.NotificationsModel_Android";

    void Initialize() override {}
    void RegisterForNotifications() override {}
    // The service's id, unchanged.
    std::int32_t SendLocalNotification(std::int32_t delay, const std::string& title, const std::string& description) override;
    // The service also forgets the notification.
    void CancelLocalNotification(std::int32_t id) override;
    void CancelAllLocalNotifications() override;
};

}  // namespace MX::Scripts::Models::Android
