/*
 * Starts the notifications service and passes its calls on to a model. Inject defers Init, which
 * loads the module and then sets model_; the commands go straight through model_, so they need
 * Init to have run. Both send overloads first look the key up in the module and reach the model
 * only when an entry exists.
 */
#include "QV.Modules.Notifications/Controller/notifications_controller.h"

#include <algorithm>
#include <limits>

#include "QV.Core/Modules/qv_modules_utils.h"

namespace QV::Modules::Notifications {

void NotificationsController::Inject(engine::Injector& in) {
    in.PostInject([this] { Init(); });
}

void NotificationsController::Init() {
    module_ = QV::Core::QVModulesUtils::LoadModule<NotificationsModule>();
    model_ = QV::Core::QVModulesUtils::ModelOrDefault<INotificationsModel, DefaultNotificationsModel>(module_.get(),
                                                                                                     "notifications");
    model_->Initialize();
}

std::chrono::seconds NotificationsController::GetDelay(const QVNotification& notification) const {
    const NotificationContainer* entry = Find(notification);
    return entry ? entry->Delay() : std::chrono::seconds::zero();
}

std::int32_t NotificationsController::SendLocalNotification(const QVNotification& notification, const std::string& title,
                                                            const std::string& description) {
    const NotificationContainer* entry = Find(notification);
    // -1 marks an unknown key; 0 is no failure, since the default model answers it.
    if (!entry) return -1;
    return model_->SendLocalNotification(entry->DelayInSeconds(), title, description);
}

std::int32_t NotificationsController::SendLocalNotification(const QVNotification& notification, std::chrono::seconds delay,
                                                            const std::string& title, const std::string& description) {
    // The entry only has to exist; its own delay is not used.
    if (!Find(notification)) return -1;
    // Clamped while still wide, so the cast cannot wrap: -5 becomes 0 and 3000000000 becomes
    // 2147483647.
    const auto seconds = std::clamp<std::chrono::seconds::rep>(delay.count(), 0, std::numeric_limits<std::int32_t>::max());
    return model_->SendLocalNotification(static_cast<std::int32_t>(seconds), title, description);
}

}  // namespace QV::Modules::Notifications
