/*
 * Passes each notification request straight to the native local-notification service, fetched anew
 * for every call, and keeps no state.
 */
#include "game/scripts/Models/Android/notifications_model_android.h"

#include "engine/native/native_services.h"

namespace MX::Scripts::Models::Android {
namespace {

engine::native::ILocalNotifications& Service() { return engine::native::NativeServices::Current().Notifications(); }

}  // namespace

std::int32_t NotificationsModel_Android::SendLocalNotification(std::int32_t delay, const std::string& title,
                                                               const std::string& description) {
    // The delay comes first in this interface but last in Schedule; the two strings must keep
    // their order, since swapping them would still compile.
    return Service().Schedule(title, description, delay);
}

void NotificationsModel_Android::CancelLocalNotification(std::int32_t id) { Service().Cancel(id, true); }

void NotificationsModel_Android::CancelAllLocalNotifications() { Service().CancelAll(); }

}  // namespace MX::Scripts::Models::Android
