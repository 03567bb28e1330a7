/*
 * Queues callbacks under a mutex and runs them on the draining thread with the lock released.
 */
#include "engine/native/main_thread_dispatcher.h"

namespace engine::native {

void MainThreadDispatcher::Post(std::function<void()> callback) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(callback));
}

void MainThreadDispatcher::Drain() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole queue lets a callback post without deadlocking.
        due.swap(queue_);
    }
    for (auto& callback : due) callback();
}

std::size_t MainThreadDispatcher::Pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace engine::native
