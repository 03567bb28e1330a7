/*
 * Runs the notification scheduler on a clock that moves only by hand and a poster that writes down
 * what it is given, then tries the real desktop poster without a session bus. Scheduling and
 * cancelling change what is pending; posts are looked for after Tick, which Advance calls once
 * after moving the clock.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/capturing_log_sink.h"
#include "engine/native/desktop/libnotify_poster.h"
#include "engine/native/desktop/notification_scheduler.h"
#include "native_test_support.h"

namespace engine::native {
namespace {

struct RecordingPoster : INotificationPoster {
    std::vector<std::string> posted;
    bool Post(const std::string& title, const std::string& message) override {
        posted.push_back(title + ": " + message);
        return true;
    }
};

struct SchedulerTest : ::testing::Test {
    std::chrono::steady_clock::time_point now{};
    std::shared_ptr<RecordingPoster> poster = std::make_shared<RecordingPoster>();
    // now and poster stand above this member because members are built in order of declaration;
    // the clock reads now afresh at each call.
    NotificationScheduler scheduler{poster, [this] { return now; }};

    void Advance(int seconds) {
        now += std::chrono::seconds(seconds);
        scheduler.Tick();
    }
};

TEST_F(SchedulerTest, PostsEachNotificationOnceWhenItFallsDueInDueOrder) {
    const int gift = scheduler.Schedule("Zarvo", "Your gift is ready", 60);
    const int day = scheduler.Schedule("Zarvo", "Come back and dodge", 30);
    const int soon = scheduler.Schedule("Zarvo", "%s%n {0}", 0);  // texts are data, never a format
    EXPECT_EQ(std::vector<int>({gift, day, soon}), std::vector<int>({1, 2, 3}));
    Advance(0);
    EXPECT_EQ(poster->posted, (std::vector<std::string>{"Zarvo: %s%n {0}"}));
    Advance(29);
    EXPECT_EQ(poster->posted.size(), 1u);
    // The clock goes from 29 to 69 in a single tick, so the order can't come from the ticks: id 2
    // is due at 30 and id 1 at 60.
    Advance(40);  // both are due now: the earlier one first
    EXPECT_EQ(poster->posted, (std::vector<std::string>{"Zarvo: %s%n {0}", "Zarvo: Come back and dodge", "Zarvo: Your gift is ready"}));
    Advance(1000);
    EXPECT_EQ(poster->posted.size(), 3u);
    EXPECT_EQ(scheduler.PendingCount(), 0u);
}

TEST_F(SchedulerTest, CancelledNotificationsAreNeverPosted) {
    const int gift = scheduler.Schedule("Zarvo", "gift", 10);
    scheduler.Schedule("Zarvo", "day", 20);
    scheduler.Cancel(gift, true);
    scheduler.Cancel(999, true);  // unknown ids change nothing
    Advance(15);
    EXPECT_TRUE(poster->posted.empty());
    scheduler.Schedule("Zarvo", "week", 5);
    scheduler.CancelAll();
    // At 115 seconds both "day", due at 20, and "week", due at 15 + 5, would have been posted.
    Advance(100);
    EXPECT_TRUE(poster->posted.empty());
    EXPECT_EQ(scheduler.Schedule("Zarvo", "month", 1), 4);  // ids keep counting
}


TEST(LibnotifyPoster, WithoutASessionBusItSaysSoOnceAndShowsNothing) {
    testing::TempFolder runtime;  // no "bus" socket in it
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    // Copied because setenv and unsetenv may invalidate what getenv returned; afterwards the
    // pointers only tell whether a variable was set.
    const std::string savedAddress = address ? address : "", savedRuntime = runtimeDir ? runtimeDir : "";
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    setenv("XDG_RUNTIME_DIR", runtime.path.c_str(), 1);
    ScopedLogCapture log;
    LibnotifyPoster poster;
    EXPECT_FALSE(poster.Post("Zarvo", "Your gift is ready"));
    EXPECT_FALSE(poster.Post("Zarvo", "Come back"));
    int notes = 0;
    for (const auto& entry : log->Entries()) notes += entry.message.find("Desktop notifications are off") != std::string::npos;
    EXPECT_EQ(notes, 1);
    // The environment belongs to the whole process, so later tests need it back. A variable that
    // was unset must end unset, not empty.
    if (address) setenv("DBUS_SESSION_BUS_ADDRESS", savedAddress.c_str(), 1);
    if (runtimeDir) {
        setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1);
    } else {
        unsetenv("XDG_RUNTIME_DIR");
    }
}

}  // namespace
}  // namespace engine::native
