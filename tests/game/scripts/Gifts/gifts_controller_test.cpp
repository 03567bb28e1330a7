/*
 * Runs the gift controller on a clock the test moves by hand, with real settings storage and a
 * notifications fake. Opening reads the stored gift record, keeps it or writes a fresh one, and
 * raises the ready event if the gift is due. After that HasGift compares the clock with the due
 * time, TakeGift starts the next wait and ApplicationClose schedules the notices. Opening a second
 * controller over the same store plays the part of the next start of the game.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "QV.Modules.Notifications/Controller/notifications_interfaces.h"
#include "QV.Modules.Settings/Controller/settings_controller.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Gifts/gifts_controller.h"
#include "engine/localization/localization.h"
#include "tests/QV.Modules.Settings/settings_test_support.h"

namespace MX::Scripts::Gifts {
namespace {

using QV::Modules::Notifications::QVNotification;
using QV::Modules::Settings::QVSetting;
using QV::Modules::Settings::SettingsController;
using std::chrono::seconds;

constexpr const char* kGiftEntry = "Gift";
constexpr UtcTicks kMinute = 60 * kTicksPerSecond;
constexpr UtcTicks kHour = 60 * kMinute;

// The notifications service: configured delays, and every notice asked for, in order.
struct FakeNotifications final : QV::Modules::Notifications::INotificationsData,
                                 QV::Modules::Notifications::INotificationsCommand {
    struct Sent {
        std::string name;
        seconds delay;  // the explicit delay, or the configured one
        std::string title, description;
    };
    // The two hours for "Gift" are also the length of a wait: a fresh record made at 12:00 is due
    // at 14:00.
    std::map<std::string, seconds> delays{{"Gift", seconds(2 * 3600)}, {"Day", seconds(86400)},
                                          {"Week", seconds(7 * 86400)}, {"Month", seconds(30 * 86400)}};
    // Holds the notices asked for since the last CancelAllLocalNotifications, which empties it.
    std::vector<Sent> sent;
    int cancelAll = 0;

    std::shared_ptr<const QV::Modules::Notifications::NotificationsModule> Module() const override { return nullptr; }
    seconds GetDelay(const QVNotification& key) const override {
        auto it = delays.find(key.Name());
        // An unknown name gives a delay of zero instead of failing, so a mistyped key shows up as
        // a notice due at once.
        return it == delays.end() ? seconds(0) : it->second;
    }
    void RegisterForNotifications() override {}
    std::int32_t SendLocalNotification(const QVNotification& key, const std::string& title,
                                       const std::string& description) override {
        // Goes through the overload with a delay, so both ways of sending end up in the same list
        // with the delay filled in.
        return SendLocalNotification(key, GetDelay(key), title, description);
    }
    std::int32_t SendLocalNotification(const QVNotification& key, seconds delay, const std::string& title,
                                       const std::string& description) override {
        sent.push_back({key.Name(), delay, title, description});
        // Ids are positions counted from 1, and they start over after a cancel of all notices.
        return static_cast<std::int32_t>(sent.size());
    }
    void CancelLocalNotification(std::int32_t) override {}
    void CancelAllLocalNotifications() override {
        ++cancelAll;
        sent.clear();
    }
};

// The counters and the clock belong to the fixture, so they are shared by the controllers a test
// opens: ready and taken add up over them, and moving now moves time for each.
struct GiftsControllerTest : QV::Modules::Settings::testing::SettingsFixture {
    UtcTicks now = UtcTicksOf(2026, 1, 1, 12);
    std::shared_ptr<SettingsController> settings = std::make_shared<SettingsController>();
    std::shared_ptr<FakeNotifications> notifications = std::make_shared<FakeNotifications>();
    std::shared_ptr<Data::GameSettingsData> gameSettings = std::make_shared<Data::GameSettingsData>();
    int ready = 0, taken = 0;

    void SetUp() override {
        SettingsFixture::SetUp();
        settings->Init();
        gameSettings->GiftSetting = QVSetting({kGiftEntry});
        gameSettings->GiftNotification = QVNotification("Gift");
        gameSettings->DayNotification = QVNotification("Day");
        gameSettings->WeekNotification = QVNotification("Week");
        gameSettings->MonthNotification = QVNotification("Month");
    }

    // One start of the game: the gift screen opens the controller.
    std::unique_ptr<GiftsController> Open() {
        // The fake is passed twice because it plays two roles, the source of configured delays and
        // the receiver of notices. The clock is a lambda that reads now at the time of the call,
        // so a later change reaches a controller that is already open.
        auto controller = std::make_unique<GiftsController>(notifications, settings, gameSettings, notifications,
                                                            [this] { return now; });
        // Connected before ApplicationOpen, which raises the ready event itself; a later
        // connection would miss it.
        connections.push_back(controller->OnGiftReady().Connect([this] { ++ready; }));
        connections.push_back(controller->OnGiftTaken().Connect([this] { ++taken; }));
        controller->ApplicationOpen();
        return controller;
    }

    // Writes the JSON text straight into the store, so a test can begin from a record that no
    // controller has made. The time goes in packed, as the controller stores it.
    void StoreGift(bool isTaken, UtcTicks dueAt) {
        Store().SetString(kGiftEntry, R"({"IsTaken":)" + std::string(isTaken ? "true" : "false") +
                                          R"(,"AvailableTime":)" + std::to_string(PackLocal(dueAt)) + "}");
    }
    // The stored record's due time, if a waiting record is stored.
    std::optional<UtcTicks> StoredWaitingGift() {
        auto gift = settings->Get<Gift>(gameSettings->GiftSetting);
        // A missing record and a taken one both give no value, so comparing the result with a due
        // time also proves that a waiting gift is stored.
        if (!gift || gift->IsTaken) return std::nullopt;
        return gift->NextDateTime();
    }

    // Declared last and so destroyed first, while the counters its handlers write to still exist.
    std::vector<engine::Connection> connections;
};

TEST_F(GiftsControllerTest, ReadinessOverAStartTable) {
    struct Case {
        const char* what;
        std::optional<std::string> stored;  // the text under GiftSetting
        bool readyAtStart;
        UtcTicks dueAt;  // of the record afterwards, as stored
        bool warned;
    };
    const auto record = [](bool isTaken, UtcTicks dueAt) {
        return R"({"IsTaken":)" + std::string(isTaken ? "true" : "false") + R"(,"AvailableTime":)" +
               std::to_string(PackLocal(dueAt)) + "}";
    };
    const UtcTicks start = now;
    const UtcTicks afresh = start + 2 * kHour;  // one gift delay from now
    // A readable waiting record keeps its due time, even one long past. A taken record starts a
    // new wait from now: with 12:00 on the clock and an old due time of 11:00 the next gift comes
    // at 14:00, not 13:00. Text that cannot be read as a record also gives a fresh wait, plus a
    // warning. The last row is a valid 64-bit integer and is refused for its range, not its type.
    const Case cases[] = {
        {"first start", std::nullopt, false, afresh, false},
        {"not yet due", record(false, start + kMinute), false, start + kMinute, false},
        {"due this very moment", record(false, start), true, start, false},
        {"due long ago", record(false, start - 30 * kHour), true, start - 30 * kHour, false},
        {"taken, its successor not stored", record(true, start - kHour), false, afresh, false},
        {"no JSON", "gift!", false, afresh, true},
        {"a number for the flag", R"({"IsTaken":0,"AvailableTime":0})", false, afresh, true},
        {"a fraction for the time", R"({"IsTaken":false,"AvailableTime":1.5})", false, afresh, true},
        {"no time", R"({"IsTaken":false})", false, afresh, true},
        {"a time past the calendar", R"({"IsTaken":false,"AvailableTime":9223372036854775807})", false, afresh, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row stands for a separate start, so the store, the log and the counters must not
        // carry over from the row before.
        Store().DeleteAll();
        log->Clear();
        ready = 0;
        notifications->cancelAll = 0;
        // For the first start the key is left out of the store altogether.
        if (c.stored) Store().SetString(kGiftEntry, *c.stored);
        auto controller = Open();
        EXPECT_EQ(ready, c.readyAtStart ? 1 : 0);
        EXPECT_EQ(controller->HasGift(), c.readyAtStart);
        ASSERT_TRUE(controller->SavedGift());
        EXPECT_EQ(controller->SavedGift()->NextDateTime(), c.dueAt);
        // The line above reads the controller's copy; this one reads the store, which must agree
        // even if the game ends without another save.
        EXPECT_EQ(StoredWaitingGift(), c.dueAt);
        EXPECT_EQ(notifications->cancelAll, 1);
        EXPECT_EQ(log->Contains("", engine::LogLevel::Warning), c.warned);
        // An unreadable record is kept whole beside the fresh one.
        EXPECT_EQ(Store().GetString(std::string(kGiftEntry) + "/Backup"), c.warned ? *c.stored : "");
    }
}

TEST_F(GiftsControllerTest, AWaitingGiftBecomesReadyOnTheClockAndTakingItStartsTheNextWait) {
    auto controller = Open();
    EXPECT_FALSE(controller->HasGift());
    // One tick before the two hours are over the gift is still closed, and at exactly two hours it
    // is open: the due time itself counts as ready.
    now += 2 * kHour - 1;
    EXPECT_FALSE(controller->HasGift());
    now += 1;
    EXPECT_TRUE(controller->HasGift());
    EXPECT_EQ(ready, 0);  // found by polling; the event is for the start only

    controller->TakeGift();
    EXPECT_EQ(taken, 1);
    // The next wait runs from the moment of taking, so the same clock reading that was ready a
    // line ago no longer is.
    EXPECT_FALSE(controller->HasGift());
    // Compares the raw text, which pins the field names, their order and the packed form of the
    // time.
    EXPECT_EQ(Store().GetString(kGiftEntry),
              R"({"IsTaken":false,"AvailableTime":)" + std::to_string(PackLocal(now + 2 * kHour)) + "}");

    controller->SetGift();  // the record is no longer taken: nothing changes
    EXPECT_EQ(StoredWaitingGift(), now + 2 * kHour);

    // Three hours outlast the two-hour wait, so the next controller finds the stored gift due
    // while opening and raises the event that polling did not.
    now += 3 * kHour;
    auto reopened = Open();
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(reopened->HasGift());
}

TEST_F(GiftsControllerTest, AZeroGiftDelayMakesTheFirstGiftReadyAtOnce) {
    // Has to be set before Open, which works out the first due time from it. That time then equals
    // now and counts as due.
    notifications->delays["Gift"] = seconds(0);
    auto controller = Open();
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(controller->HasGift());
}

TEST_F(GiftsControllerTest, GoingToTheBackgroundSchedulesTheGiftNoticeForTheTimeLeftAndThreeReminders) {
    // The half second forces the rounding to show: 5400.5 seconds are left, and the notice is
    // expected after 5401.
    StoreGift(false, now + 90 * kMinute + kTicksPerSecond / 2);
    auto controller = Open();
    controller->ApplicationClose();

    const std::string giftText = engine::Localization::Instance().Get("Push/Gift");
    ASSERT_EQ(notifications->sent.size(), 4u);
    EXPECT_EQ(notifications->sent[0].name, "Gift");
    EXPECT_EQ(notifications->sent[0].delay, seconds(90 * 60 + 1));  // rounded up: never early
    EXPECT_EQ(notifications->sent[0].description, giftText);
    const char* reminders[] = {"Day", "Week", "Month"};
    for (int i = 0; i < 3; ++i) {
        const auto& notice = notifications->sent[i + 1];
        EXPECT_EQ(notice.name, reminders[i]);
        EXPECT_EQ(notice.delay, notifications->delays[reminders[i]]);
        // The controller may use one of three texts for a reminder, so the test accepts whichever
        // it picked and does not depend on the choice.
        bool isReminderText = false;
        for (int term = 0; term < 3; ++term) {
            isReminderText |= notice.description == engine::Localization::Instance().Get("Push/Push_" + std::to_string(term));
        }
        EXPECT_TRUE(isReminderText) << notice.description;
    }
    for (const auto& notice : notifications->sent) EXPECT_EQ(notice.title, "Zarvo");

    // Ready when the game goes away: the reminders only; and the ready record is stored.
    now += 2 * kHour;
    // Opening cancels the four earlier notices and so empties the list, which is why three are
    // expected below and not seven.
    auto later = Open();
    later->ApplicationClose();
    ASSERT_EQ(notifications->sent.size(), 3u);
    EXPECT_EQ(notifications->sent[0].name, "Day");
    // Undoes the two-hour step to get back the original due time: a gift that is ready but not
    // taken keeps its record unchanged.
    EXPECT_EQ(StoredWaitingGift(), now - 2 * kHour + 90 * kMinute + kTicksPerSecond / 2);
}

}  // namespace
}  // namespace MX::Scripts::Gifts
