#pragma once
// Posts notifications through the desktop notification service (libnotify over the session
// bus). Where no session bus is reachable (headless, CI) or the service refuses, it logs one
// note and from then on shows nothing.

#include <string>

#include "engine/native/desktop/notification_scheduler.h"

namespace engine::native {

class LibnotifyPoster final : public INotificationPoster {
public:
    ~LibnotifyPoster() override;
    bool Post(const std::string& title, const std::string& message) override;

private:
    bool Available();
    void GiveUp(const std::string& why);

    bool initialized_ = false;
    bool unavailable_ = false;
};

}  // namespace engine::native
