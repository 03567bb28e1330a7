#include "engine/native/desktop/libnotify_poster.h"

#include <libnotify/notify.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"

namespace engine::native {
namespace {

// Without an address or the user's bus socket, the D-Bus library would try to start a bus of
// its own; a game must not spawn that.
bool SessionBusReachable() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", error);
}

}  // namespace

LibnotifyPoster::~LibnotifyPoster() {
    if (initialized_) notify_uninit();
}

void LibnotifyPoster::GiveUp(const std::string& why) {
    unavailable_ = true;
    Log::Info("Desktop notifications are off: " + why + "; reminders are not shown");
}

bool LibnotifyPoster::Available() {
    if (unavailable_) return false;
    if (initialized_) return true;
    if (!SessionBusReachable()) {
        GiveUp("no session bus is reachable");
        return false;
    }
    initialized_ = notify_init("Zarvo");
    if (!initialized_) GiveUp("the notification service could not be initialised");
    return initialized_;
}

bool LibnotifyPoster::Post(const std::string& title, const std::string& message) {
    if (!Available()) return false;
    // Texts go to the service as plain data, never as a format.
    NotifyNotification* notification = notify_notification_new(title.c_str(), message.c_str(), nullptr);
    GError* error = nullptr;
    const bool shown = notify_notification_show(notification, &error);
    if (!shown) {
        GiveUp(error && error->message ? error->message : "the notification service refused");
        if (error) g_error_free(error);
    }
    g_object_unref(G_OBJECT(notification));
    return shown;
}

}  // namespace engine::native
