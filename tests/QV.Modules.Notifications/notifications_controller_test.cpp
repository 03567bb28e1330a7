/*
 * Tests the notifications service from its designer entries down to the calls its model receives.
 * Start() registers a module asset, runs the bindings set-up on a fresh container and resolves the
 * service, which gets its model from the type name in that asset. The recording model writes each
 * call as a line of text, so a test compares the whole list and also proves which requests never
 * reached the model. Further tests cover the delay arithmetic, the choice of model by platform and
 * the designer actions.
 */
#include <gtest/gtest.h>

#include "QV.Modules.Notifications/Controller/notifications_controller.h"
#include "QV.Modules.Notifications/Events/notifications_module_events.h"
#include "QV.Modules.Notifications/Module/qv_notifications_module_bindings_setup.h"
#include "engine/core/capturing_log_sink.h"
#include "engine/di/container.h"
#include "engine/resources/resources.h"
#include "engine/types/type_registry.h"
#include "tests/QV.Core/model_choice_table.h"

namespace QV::Modules::Notifications::testing {
namespace {

using Calls = std::vector<std::string>;

// Stands in for a platform model. It is registered by type name, so the module can create it from
// its model entry, and Start() finds the created instance by a cast.
struct RecordingNotificationsModel : engine::Reflected, INotificationsModel {
    Calls calls;
    std::int32_t nextId = 41;
    void Initialize() override { calls.push_back("Initialize"); }
    void RegisterForNotifications() override { calls.push_back("Register"); }
    std::int32_t SendLocalNotification(std::int32_t delay, const std::string& title, const std::string& text) override {
        calls.push_back("Send " + std::to_string(delay) + " " + title + " " + text);
        // The increment comes first, so ids run 42, 43, 44. A request that is turned down before
        // it gets here uses up no id.
        return ++nextId;
    }
    void CancelLocalNotification(std::int32_t id) override { calls.push_back("Cancel " + std::to_string(id)); }
    void CancelAllLocalNotifications() override { calls.push_back("CancelAll"); }
};

NotificationContainer Entry(std::string name, int days, int hours, int minutes, int seconds) {
    NotificationContainer entry;
    entry.Name = std::move(name);
    entry.DelayDays = days;
    entry.DelayHours = hours;
    entry.DelayMinutes = minutes;
    entry.DelaySeconds = seconds;
    return entry;
}

// Gift is 86400 + 7200 + 180 + 4 = 93784 seconds. The text carries overflow into larger units, so
// 25 hours read as 1 day 1 hour and 90 minutes as 1 hour 30. Far comes to 3456000000 seconds,
// above the 32-bit limit: the seconds stop at 2147483647 while the text keeps all 40000 days.
TEST(NotificationContainer, DelaysInSecondsAndAsText) {
    const struct {
        NotificationContainer entry;
        std::int32_t seconds;
        const char* text;
    } cases[] = {
        {Entry("Gift", 1, 2, 3, 4), 93784, "Gift: 1 days 2 hours 3 min 4 sec"},
        {Entry("Day", 0, 25, 0, 0), 90000, "Day: 1 days 1 hours 0 min 0 sec"},
        {Entry("Soon", 0, 0, 90, 0), 5400, "Soon: 0 days 1 hours 30 min 0 sec"},
        {Entry("Far", 40000, 0, 0, 0), 2147483647, "Far: 40000 days 0 hours 0 min 0 sec"},  // held to 32 bits
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.entry.DelayInSeconds(), c.seconds) << c.text;
        EXPECT_EQ(c.entry.ToString(), c.text);
    }
}

TEST(NotificationsModule, ChoosesTheModelByPlatform) {
    // The name must be in the registry before the module is asked for its model, because the model
    // entry refers to the type only by that string.
    engine::TypeRegistry::Instance().Register<RecordingNotificationsModel>("Tests", "Tests.RecordingNotificationsModel");
    QV::Core::testing::ExpectModelChoiceByPlatform<NotificationsModule, RecordingNotificationsModel,
                                                   DefaultNotificationsModel>("Tests.RecordingNotificationsModel");
}

struct NotificationsControllerTest : ::testing::Test {
    engine::Container container;
    std::shared_ptr<RecordingNotificationsModel> model;

    // The service over an asset with these entries and a model entry naming the recording model.
    std::shared_ptr<NotificationsController> Start(std::vector<NotificationContainer> entries, bool withAsset = true) {
        engine::TypeRegistry::Instance().Register<RecordingNotificationsModel>("Tests", "Tests.RecordingNotificationsModel");
        std::shared_ptr<NotificationsModule> module;
        if (withAsset) {
            module = std::make_shared<NotificationsModule>();
            module->Notifications = std::move(entries);
            module->modelsContainers = {{QV::Core::QVFrameworkPlatforms::Any, QV::Core::QVScriptAsset("Tests.RecordingNotificationsModel")}};
        }
        // Resources is reached through static calls and outlives a test, so it is emptied before
        // this test's asset goes in. Without an asset, a null module is registered under the name.
        engine::Resources::Clear();
        engine::Resources::Register<NotificationsModule>("NotificationsModule", module);
        QVNotificationsModuleBindingsSetup().SetupBindings(container);
        auto service = std::dynamic_pointer_cast<NotificationsController>(container.Resolve<INotificationsCommand>());
        // The cast gives null when the service fell back to another model, so `model` is usable
        // only in tests that start with an asset.
        model = std::dynamic_pointer_cast<RecordingNotificationsModel>(service->Model());
        return service;
    }
};

TEST_F(NotificationsControllerTest, SchedulesByTheFirstEntryOfTheKeysNameAndForwardsCancels) {
    // Two entries share the name Gift: the first gives 93784 seconds and the second would give 9,
    // so the recorded delay shows which one was used.
    auto service = Start({Entry("Gift", 1, 2, 3, 4), Entry("Gift", 0, 0, 0, 9), Entry("Day", 1, 0, 0, 0)});
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(service->SendLocalNotification(QVNotification("Gift"), "Zarvo", "Your gift is ready"), 42);
    EXPECT_EQ(service->SendLocalNotification(QVNotification("Week"), "Zarvo", "-"), -1);
    EXPECT_EQ(service->SendLocalNotification(QVNotification(), "Zarvo", "-"), -1);
    // A delay passed by the caller replaces the entry's own, here 61 seconds instead of a day. The
    // key must still name an entry, and a negative delay is sent as 0.
    EXPECT_EQ(service->SendLocalNotification(QVNotification("Day"), std::chrono::seconds(61), "Zarvo", "soon"), 43);
    EXPECT_EQ(service->SendLocalNotification(QVNotification("Day"), std::chrono::seconds(-5), "Zarvo", "now"), 44);
    EXPECT_EQ(service->SendLocalNotification(QVNotification("Week"), std::chrono::seconds(61), "Zarvo", "-"), -1);
    service->CancelLocalNotification(42);
    service->CancelAllLocalNotifications();
    service->RegisterForNotifications();
    // The three requests that returned -1 leave no line here.
    EXPECT_EQ(model->calls, (Calls{"Initialize", "Send 93784 Zarvo Your gift is ready", "Send 61 Zarvo soon", "Send 0 Zarvo now",
                                   "Cancel 42", "CancelAll", "Register"}));

    const INotificationsData& data = *service;
    EXPECT_EQ(data.GetDelay(QVNotification("Gift")), std::chrono::seconds(93784));
    // An unknown key gives a delay of zero here, not the -1 that sending returns.
    EXPECT_EQ(data.GetDelay(QVNotification("Month")), std::chrono::seconds(0));
}

TEST_F(NotificationsControllerTest, WithoutAnAssetTheDefaultModelSchedulesNothing) {
    auto service = Start({}, false);
    EXPECT_EQ(service->Module(), nullptr);
    EXPECT_NE(dynamic_cast<DefaultNotificationsModel*>(service->Model().get()), nullptr);
    EXPECT_EQ(service->SendLocalNotification(QVNotification("Gift"), "Zarvo", "-"), -1);
    EXPECT_EQ(service->GetDelay(QVNotification("Gift")), std::chrono::seconds(0));
    // The fallback model has to accept this call as well, though nothing was scheduled.
    service->CancelAllLocalNotifications();
}

TEST_F(NotificationsControllerTest, RegisterAndCancelAllAreTheModulesDesignerActions) {
    engine::ScopedLogCapture log;
    Start({});
    NotificationsModuleEvents events;
    // The events object is made by hand, so injection is what connects it to the service that
    // Start() bound in the same container.
    container.Inject(events);
    for (const char* action : {"Cancel All", "Register", "Share"}) {
        events.Init(action, "");
        events.InvokeEvent(action);
    }
    // Share is no action of this module and adds no call. Initialize comes from Start(), before
    // any action ran.
    EXPECT_EQ(model->calls, (Calls{"Initialize", "CancelAll", "Register"}));
    EXPECT_EQ(events.ActionNames(), (std::vector<std::string>{"Register", "Cancel All"}));
}

}  // namespace
}  // namespace QV::Modules::Notifications::testing
