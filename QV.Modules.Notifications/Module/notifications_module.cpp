/*
 * Reads the notifications asset from JSON and answers lookups on it. from_json fills the two
 * lists; Find then searches the entries, and GetModel chooses from the model entries.
 */
#include "QV.Modules.Notifications/Module/notifications_module.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "QV.Core/Modules/qv_modules_utils.h"
#include "QV.Core/Values/json_fields.h"

namespace QV::Modules::Notifications {

std::shared_ptr<INotificationsModel> NotificationsModule::GetModel() const {
    return QV::Core::QVModulesUtils::ChooseModel<INotificationsModel, DefaultNotificationsModel>(
        modelsContainers, QV::Core::UnnamedModelRule::UseDefaultModel, "Notifications");
}

const NotificationContainer* NotificationsModule::Find(const QVNotification& notification) const {
    const auto found = std::ranges::find(Notifications, notification.Name(), &NotificationContainer::Name);
    // Points into the Notifications vector, so it holds only until that vector changes or the
    // module goes.
    return found == Notifications.end() ? nullptr : &*found;
}

void from_json(const nlohmann::ordered_json& json, NotificationsModule& module) {
    QV::Core::ReadField(json, "Notifications", module.Notifications);
    QV::Core::ReadField(json, "modelsContainers", module.modelsContainers);
}

}  // namespace QV::Modules::Notifications
