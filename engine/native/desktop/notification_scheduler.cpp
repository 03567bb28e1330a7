/*
 * Pending notifications wait in a vector until Tick compares their due times with the injected
 * clock, so nothing is posted between ticks and cancelling simply removes the entry.
 */
#include "engine/native/desktop/notification_scheduler.h"

#include <algorithm>

namespace engine::native {

NotificationScheduler::NotificationScheduler(std::shared_ptr<INotificationPoster> poster, Clock clock)
    : poster_(std::move(poster)), clock_(std::move(clock)) {}

std::int32_t NotificationScheduler::Schedule(const std::string& title, const std::string& message, std::int32_t delaySeconds) {
    // Ids stay positive: 0 and -1 mean "nothing scheduled" to the callers.
    lastId_ = lastId_ == INT32_MAX ? 1 : lastId_ + 1;
    pending_.push_back({lastId_, clock_() + std::chrono::seconds(std::max(delaySeconds, 0)), title, message});
    return lastId_;
}

void NotificationScheduler::Cancel(std::int32_t id, bool) {
    std::erase_if(pending_, [id](const Pending& p) { return p.id == id; });
}

void NotificationScheduler::CancelAll() { pending_.clear(); }

void NotificationScheduler::Tick() {
    const auto now = clock_();
    // Due entries leave pending_ before the first Post, so a poster that schedules or cancels in
    // turn cannot upset the loop over pending_.
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // Stable, so notifications with the same due time are posted in the order they were scheduled.
    std::ranges::stable_sort(due, {}, &Pending::due);
    for (const auto& notification : due) poster_->Post(notification.title, notification.message);
}

}  // namespace engine::native
