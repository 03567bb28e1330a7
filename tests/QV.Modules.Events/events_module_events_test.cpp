/*
 * Checks the broadcast action that designers configure as a type name, an action name and JSON
 * parameters. Invoking such a record must reach the same hub the fixture's listeners are added to.
 */
#include "QV.Core/Actions/qv_module_event.h"
#include "QV.Core/Errors/null_reference_error.h"
#include "QV.Modules.Events/Module/events_module_events.h"
#include "events_fixture.h"

namespace QV::Modules::Events::testing {
namespace {

// Only the parameters vary between tests; the type is named by string, so the fixture must have
// registered the events types first.
QV::Core::QVModuleEvent BroadcastRecord(std::string parameters) {
    return {"QV.Modules.Events.EventsModuleEvents, QV.Modules.Events", "Broadcast", std::move(parameters), nullptr};
}

TEST_F(EventsFixture, TheBroadcastActionSendsTheConfiguredEventWithoutArguments) {
    listener->AddListener(QVEvent("UI", "Click"), Noting("clicked"));
    QV::Core::QVModuleEvent record = BroadcastRecord(R"({"Event": {"name": "UI/Click", "names": ["UI", "Click"]}})");
    record.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"clicked"}));

    ASSERT_NE(record.modulesEvents, nullptr);
    const auto actions = record.modulesEvents->ModuleActions();
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].first, "Broadcast");
    EXPECT_EQ(actions[0].second, std::type_index(typeid(EventsModuleEventParameters)));
}

TEST_F(EventsFixture, TheBroadcastActionWithoutAnEventBroadcastsTheNoneKey) {
    // Without an "Event" entry the parameters keep a default event, whose empty names give the " -
    // " in the warning.
    BroadcastRecord("{}").Invoke();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log->Contains("Broadcasting message \" - \" but no listener found.", engine::LogLevel::Warning));
}

// Uses no fixture, so nothing injects the command before the action runs.
TEST(EventsModuleEvents, BroadcastingWithoutAnInjectedCommandRaisesInsteadOfCrashing) {
    EventsModuleEvents events;
    events.Init("Broadcast", R"({"Event": {"name": "UI/Click"}})");
    EXPECT_THROW(events.InvokeEvent("Broadcast"), QV::Core::NullReferenceError);
}

}  // namespace
}  // namespace QV::Modules::Events::testing
