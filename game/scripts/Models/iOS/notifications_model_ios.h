#pragma once
// The notifications model of the second phone kind: its scheduling has no counterpart in this
// game, so it schedules nothing and answers the id 0.

#include "QV.Modules.Notifications/Model/i_notifications_model.h"
#include "engine/core/reflected.h"

namespace MX::Scripts::Models::iOS {

class NotificationsModel_iOS final : public engine::Reflected, public QV::Modules::Notifications::INotificationsModel {
public:
    static constexpr const char* kFullTypeName = "MX.Scripts.Models.iOS.NotificationsModel_iOS";

    void Initialize() override {}
    void RegisterForNotifications() override {}
    std::int32_t SendLocalNotification(std::int32_t, const std::string&, const std::string&) override { return 0; }
    void CancelLocalNotification(std::int32_t) override {}
    void CancelAllLocalNotifications() override {}
};

}  // namespace MX::Scripts::Models::iOS
