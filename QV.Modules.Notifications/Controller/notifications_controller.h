#pragma once
// The notifications service. Created by the container; its start (after injection) loads
// "NotificationsModule" and initializes the model the asset picks for the running platform
// (the inert default model when the asset is missing or its model cannot be made).

#include <memory>

#include "QV.Modules.Notifications/Controller/notifications_interfaces.h"
#include "QV.Modules.Notifications/Module/notifications_module.h"
#include "engine/di/injectable.h"

namespace QV::Modules::Notifications {

class NotificationsController final : public INotificationsData, public INotificationsCommand, public engine::Injectable {
public:
    void Inject(engine::Injector& in) override;
    void Init();

    std::shared_ptr<const NotificationsModule> Module() const override { return module_; }
    std::chrono::seconds GetDelay(const QVNotification& notification) const override;
    const std::shared_ptr<INotificationsModel>& Model() const { return model_; }

    void RegisterForNotifications() override { model_->RegisterForNotifications(); }
    std::int32_t SendLocalNotification(const QVNotification& notification, const std::string& title,
                                       const std::string& description) override;
    std::int32_t SendLocalNotification(const QVNotification& notification, std::chrono::seconds delay,
                                       const std::string& title, const std::string& description) override;
    void CancelLocalNotification(std::int32_t id) override { model_->CancelLocalNotification(id); }
    void CancelAllLocalNotifications() override { model_->CancelAllLocalNotifications(); }

private:
    const NotificationContainer* Find(const QVNotification& notification) const {
        return module_ ? module_->Find(notification) : nullptr;
    }

    std::shared_ptr<const NotificationsModule> module_;
    std::shared_ptr<INotificationsModel> model_;
};

}  // namespace QV::Modules::Notifications
