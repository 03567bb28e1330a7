#pragma once
// The desktop's local notifications: an in-process scheduler holds the pending notifications
// (ids from a counter, from 1) and posts each through the poster once it falls due, on the
// main thread's frame. Notifications due after the game has quit are never shown.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/native/local_notifications.h"

namespace engine::native {

// Shows one notification now; false when it could not be shown.
class INotificationPoster {
public:
    virtual ~INotificationPoster() = default;
    virtual bool Post(const std::string& title, const std::string& message) = 0;
};

class NotificationScheduler final : public ILocalNotifications {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    NotificationScheduler(std::shared_ptr<INotificationPoster> poster, Clock clock);

    // A delay of 0 or less falls due at the next Tick.
    std::int32_t Schedule(const std::string& title, const std::string& message, std::int32_t delaySeconds) override;
    // Drops the pending notification (whatever `forget` says: nothing else keeps it).
    void Cancel(std::int32_t id, bool forget) override;
    void CancelAll() override;

    // Posts, in due order, every pending notification whose time has come.
    void Tick();
    std::size_t PendingCount() const { return pending_.size(); }

private:
    struct Pending {
        std::int32_t id;
        std::chrono::steady_clock::time_point due;
        std::string title;
        std::string message;
    };
    std::shared_ptr<INotificationPoster> poster_;
    Clock clock_;
    std::vector<Pending> pending_;
    std::int32_t lastId_ = 0;
};

}  // namespace engine::native
