#pragma once
// The notifications module's asset ("NotificationsModule" in the resources): the configured
// notifications with their delays and the per-platform model entries.

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "QV.Core/Modules/qv_module_base.h"
#include "QV.Modules.Notifications/Containers/notification_container.h"
#include "QV.Modules.Notifications/Model/i_notifications_model.h"
#include "QV.Modules.Notifications/Types/qv_notification.h"

namespace QV::Modules::Notifications {

struct NotificationsModule : QV::Core::QVModuleBase, QV::Core::IQVModelsInfo<INotificationsModel> {
    std::vector<NotificationContainer> Notifications;
    std::vector<QV::Core::QVModelContainer> modelsContainers;

    const std::vector<QV::Core::QVModelContainer>& ModelsContainers() const override { return modelsContainers; }
    // A new model of the first entry fitting the running platform; a new
    // DefaultNotificationsModel when none fits or that entry names no type. A named type that
    // is no notifications model raises std::bad_cast.
    std::shared_ptr<INotificationsModel> GetModel() const override;
    // The first entry named like the key; nullptr when there is none.
    const NotificationContainer* Find(const QVNotification& notification) const;
};

void from_json(const nlohmann::ordered_json& json, NotificationsModule& module);

}  // namespace QV::Modules::Notifications
