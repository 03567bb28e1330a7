#pragma once
// Callbacks from the native services reach the game on the main thread: a service posts them
// from any thread, and the frame drains them once, before the components update (native
// services' frame hook). A callback posted while draining runs in the next frame.

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine::native {

class MainThreadDispatcher {
public:
    // Thread-safe.
    void Post(std::function<void()> callback);
    // Main thread: runs what was posted before this call, in posting order.
    void Drain();
    std::size_t Pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace engine::native
