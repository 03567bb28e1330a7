#pragma once
// The phone's local notifications: messages shown later, even while the game is not running.

#include <cstdint>
#include <string>

namespace engine::native {

class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    // Shows the notification `delaySeconds` from now; its id. Texts are shown as they are.
    virtual std::int32_t Schedule(const std::string& title, const std::string& message, std::int32_t delaySeconds) = 0;
    // `forget` also drops it from the service's list of pending notifications.
    virtual void Cancel(std::int32_t id, bool forget) = 0;
    // Every notification this application scheduled.
    virtual void CancelAll() = 0;
};

}  // namespace engine::native
